#pragma once

namespace vrillo {

enum class NoteDataType { Single, Multi, Slash, Shake };

/// One entry of a note list; times are in seconds.
struct NoteData {
    float timeAppear = 0;
    int nodeID = 0;
    float duration = 0;
    /// From a note file: the key of the first of the notes that start together.
    int stringIndex = 0;
    /// From a note file: how many notes start together. From a content file: the position in the list.
    int noteOrder = 0;
    NoteDataType type = NoteDataType::Single;
    bool isSlash = false;
    bool isShake = false;
    int numberNoteID = 0;
};

}  // namespace vrillo
