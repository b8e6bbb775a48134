#pragma once

#include "engine/base/files.h"

namespace vrillo {

/// Whether a MIDI file is cut short: its header or a track chunk runs past its end.
bool endsEarly(ByteView file);

}  // namespace vrillo
