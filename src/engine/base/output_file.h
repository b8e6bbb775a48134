#pragma once

#include <filesystem>

#include "engine/base/files.h"

namespace vrillo {

/// Writes a file that someone named as an output. A regular file, or none, is replaced whole through a temporary file
/// beside it, in a folder that is made if need be; a symbolic link is followed to its target; anything else, such as
/// a pipe or a device, is written straight into. Throws `std::runtime_error` with the path and the cause.
void writeOutput(const std::filesystem::path& path, ByteView content);

/// Whether the two name one file, through links or not, or would name one once it is made.
bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace vrillo
