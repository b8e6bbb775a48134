#pragma once

#include "engine/base/files.h"

namespace vrillo {

/// The MIDI file inside an imported song's enciphered note file; any other file as it is.
Bytes plainNoteFile(Bytes file);

/// Whether a MIDI file is cut short: its header or a track chunk runs past its end.
bool endsEarly(ByteView file);

}  // namespace vrillo
