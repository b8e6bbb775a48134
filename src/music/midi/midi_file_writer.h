#pragma once

#include <functional>
#include <iosfwd>

#include "music/midi/midi_file.h"

namespace vrillo::midi::MidiFileWriter {

/// Writes the tracks as they are, adding no end-of-track event. A stream that refuses bytes, or a number too large to
/// read back, is reported to `isDone`, logged and thrown on.
void WriteSMF(const MidiFile& file, std::ostream& stream, const std::function<void(bool)>& isDone = {});

}  // namespace vrillo::midi::MidiFileWriter
