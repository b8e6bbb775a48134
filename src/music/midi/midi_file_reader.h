#pragma once

#include <optional>

#include "engine/base/files.h"
#include "music/midi/midi_file.h"

/// Reads formats 0 and 1. A bad file gives nothing and one error in the log.
namespace vrillo::midi::MidiFileReader {

std::optional<MidiFile> FromBytes(ByteView bytes);
/// Takes one file off the front of `in`.
std::optional<MidiFile> FromStream(ByteView& in);

}  // namespace vrillo::midi::MidiFileReader
