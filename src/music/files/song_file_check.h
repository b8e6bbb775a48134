#pragma once

#include <filesystem>

#include "engine/base/files.h"

/// Whether a song's note file or MP3, told apart by the extension of its name, can be played: the note file gives a
/// course and the MP3 is audio that decodes, in whole frames to its end. Files of other kinds pass.
namespace vrillo::SongFileCheck {

bool isPlayable(const std::filesystem::path& name, ByteView bytes);

enum class Verdict {
    Playable,
    Unplayable,
    /// The check failed while the game could open no more files, or hardly any: that tells nothing of the file.
    TooManyFiles,
};
/// Of a stored file. An MP3 is decoded only as far as its first frames, and a note file larger than any course is not
/// read. A file that has passed is not checked again while it stays the same.
Verdict examine(const std::filesystem::path& path);
/// What a file picked for import is. `TooManyFiles` tells nothing of the file: the game could open no more files.
enum class Picked { Mp3Music, OtherBytes, Missing, Unreadable, TooManyFiles };
/// Music when it begins with MPEG audio, frames of one stream for a second or to its end, and the decoder takes it. It
/// need not be whole, as a stored song must, since the analysis takes what decodes.
Picked whatIsPicked(const std::filesystem::path& path);
/// Whether the file can be opened, and a few more besides, so that a failure that opened it was not for want of
/// descriptors.
bool mayOpenMoreFiles(const std::filesystem::path& path);

}  // namespace vrillo::SongFileCheck
