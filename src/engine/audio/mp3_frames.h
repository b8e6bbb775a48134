#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/base/files.h"

/// The frames of an MPEG audio stream, told from their headers alone, without decoding.
namespace vrillo::Mp3Frames {

/// Whether the frames follow one another whole from the start of the stream to its end, and number as many as the
/// Xing or Info tag of the first frame states, where there is one. A stream may begin with ID3v2 tags, with a few
/// kilobytes between them and its first frame, and end with an ID3v1 tag and before it any of Lyrics3 v2, APE and
/// ID3v2 tags with their footers. A stream at a free bit rate, whose frames cannot be measured, passes.
bool runWhole(ByteView bytes);
/// Reads the file a window at a time, so that a huge one is not held in memory. False when it cannot be read.
bool runWhole(const std::filesystem::path& path);

/// Whether a stream begins as MPEG audio does, which tells it from other bytes in which a frame header may turn up by
/// chance: where its audio begins, frames of one version, layer and sample rate follow each other, each header where
/// the frame before it ends, for a second of audio or to the end of a shorter stream. The first frame may lie a few
/// kilobytes after the ID3v2 tags or the start, past junk or a cut frame; in a WAVE file, in its data. Frames at the
/// free bit rate are measured to the next one. Of the rest, only the closing tags are read.
bool beginsWithMusic(ByteView bytes);
/// False also when the file cannot be read.
bool beginsWithMusic(const std::filesystem::path& path);

/// Where the file's frames would end: before an ID3v1 tag, and before the Lyrics3 v2, APE and appended ID3v2 tags that
/// come in front of it. Only those tags are read, backwards from the end. Nothing for what is not a readable file.
std::optional<std::uint64_t> musicEnd(const std::filesystem::path& path);

}  // namespace vrillo::Mp3Frames
