#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/files.h"
#include "music/notes/note_data.h"

namespace vrillo {

enum class Difficulty { SuperEasy, Easy, Normal, Advanced, SuperHard, NUM_TYPE };

/// Any of the actions may be empty. An empty source goes to `onError`; a damaged one throws `std::runtime_error`.
class INoteGenerator {
public:
    using OnProgress = std::function<void(float, const std::vector<NoteData>&)>;
    using OnComplete = std::function<void(const std::vector<NoteData>&)>;
    using OnError = std::function<void(std::string_view)>;

    virtual ~INoteGenerator() = default;
    virtual void GenerateNotes(ByteView source, Difficulty difficulty, const OnProgress& onProgress,
                               const OnComplete& onComplete, const OnError& onError) = 0;
};

/// Takes the notes of all the tracks of a MIDI file, whatever the difficulty.
class ContentNoteGenerator final : public INoteGenerator {
public:
    void GenerateNotes(ByteView source, Difficulty difficulty, const OnProgress& onProgress,
                       const OnComplete& onComplete, const OnError& onError) override;
};

namespace NoteGeneration {

/// Takes a content file, or plain MIDI.
void LoadFileContent(ByteView bytes, Difficulty difficulty, const INoteGenerator::OnComplete& callbackNoteData,
                     const INoteGenerator::OnError& errorLog);

}  // namespace NoteGeneration
}  // namespace vrillo
