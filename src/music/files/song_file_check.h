#pragma once

#include <filesystem>

#include "engine/base/files.h"

/// Whether a song's note file or MP3, told apart by the extension of its name, can be played: the note file gives a
/// course and the MP3 begins with audio that decodes. Files of other kinds pass.
namespace vrillo::SongFileCheck {

bool isPlayable(const std::filesystem::path& name, ByteView bytes);
/// Of a stored file. An MP3 is read only as far as its first frames, so that the check costs a song's start nothing.
bool isPlayable(const std::filesystem::path& path);

}  // namespace vrillo::SongFileCheck
