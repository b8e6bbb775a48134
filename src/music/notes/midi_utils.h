#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/files.h"
#include "music/midi/midi_file.h"
#include "music/notes/note_data.h"

/// Decides which notes of a note file become platforms.
namespace vrillo::MidiUtils {

/// From the first track that holds notes. Nothing, and an error in the log, without such a track.
std::optional<std::vector<NoteData>> GetNotes(ByteView bytes);

/// One entry for each moment at which notes start, if it lies far enough behind the last entry. Of the notes that
/// start together the first stands for all, or the first with one of the special keys.
std::vector<NoteData> MidiToNoteData(const midi::MidiTrack& track, std::span<const float> specialKeys = {});

}  // namespace vrillo::MidiUtils
