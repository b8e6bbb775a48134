#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "music/catalogue/song_data.h"

/// Routines that fetch files and texts. Each calls its completion exactly once, unless it is stopped first, and leaves
/// a target file either whole or as it was.
namespace vrillo::DownloadHelper {

using OnComplete = std::function<void(bool isSuccess)>;
/// The text is empty after a failure.
using OnCompleteString = std::function<void(const std::string& text)>;
/// Called whenever the work has moved on, even when the fraction is not known and stays at 0.
using OnProgress = std::function<void(float fraction)>;

/// How the fetch of a song file ended. Only a file that can be played is stored. `Unreadable` is a folder on this
/// machine that cannot be read, where the file was to come from: the song server's, or that of the built-in files.
/// `TooManyFiles` is a file that could not be stored because the game may open no more files.
enum class Fetched { Stored, Unavailable, Unwritable, Unreadable, TooManyFiles };
using OnFetched = std::function<void(Fetched outcome)>;

/// The retries made so far by the two downloads of a song.
int& RetryCount();

/// The address of a built-in file; empty when the name leads outside their folder.
std::string StreamingURL(const std::string& name);
/// The folder that the song server is, for the retries made so far; nothing when it is no folder on this machine.
std::optional<std::filesystem::path> libraryFolder();

/// Reads a built-in text file.
Routine downloadConfigTextFile(std::string name, OnCompleteString onComplete);
/// Copies a built-in song file.
Routine GetFromStreamingPath(std::string name, std::filesystem::path filePath, OnFetched onComplete);
/// A random background picture; nothing is called when it cannot be read.
Routine LoadBGImage(std::function<void(Sprite)> onDone);
Sprite SpriteFromTexture2D(Picture picture);

Routine downloadTextFile(std::string url, std::filesystem::path filePath, OnCompleteString onComplete);
/// Fetches a song file from the song server, by its plain name, and retries within the shared budget.
Routine download(std::string name, std::filesystem::path filePath, OnFetched onComplete);
Routine downloadx(std::string name, std::filesystem::path filePath, OnProgress onProgress, OnFetched onComplete);

/// Why an import failed, so that the player can be told what to do.
/// `RateNotAnalysable` is music at another rate than the analysis's, when the module that converts rates is missing.
/// `FileGone` is a picked file that has been moved or deleted since.
enum class ImportFailure { NoPlayableMusic, DiskFull, TooManyFiles, RateNotAnalysable, FileGone };
/// Nothing after a success.
using OnImported = std::function<void(std::optional<ImportFailure>)>;

/// Gives an imported song its encrypted note file and its copy of the picked audio file.
Routine GenerateDataLocal(SongData song, OnProgress onProgress, OnImported onComplete);

/// In seconds: the pause before each fetch, in which the loading dialog comes in.
inline constexpr double START_DELAY = 0.5;

}  // namespace vrillo::DownloadHelper
