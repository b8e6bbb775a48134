/*
 * Runs one content file through note generation when the component starts and logs the outcome:
 * the notes as one JSON array, or a line with the reason for the failure.
 */
#include "music/content/content_file_probe.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "music/content/note_generation.h"

namespace vrillo {
namespace {

void logNotes(const std::vector<NoteData>& notes) {
    std::vector<std::string> entries;
    entries.reserve(notes.size());
    for (const NoteData& note : notes) {
        entries.push_back(fmt::format(R"({{"timeAppear":{},"nodeID":{},"duration":{},"stringIndex":{},"noteOrder":{},)"
                                      R"("type":{},"isSlash":{},"isShake":{},"numberNoteID":{}}})",
                                      note.timeAppear, note.nodeID, note.duration, note.stringIndex, note.noteOrder,
                                      static_cast<int>(note.type), note.isSlash, note.isShake, note.numberNoteID));
    }
    logInfo("{} notes: [{}]", notes.size(), fmt::join(entries, ","));
}

void logFailure(std::string_view message) {
    logError("Error:{}", message);
}

}  // namespace

void ContentFileProbe::onStart() {
    try {
        // A file that cannot be read becomes an empty source, which is reported to logFailure. A
        // damaged one throws instead, and the catch below sends its message the same way.
        NoteGeneration::LoadFileContent(readFile(file).value_or(Bytes{}), Difficulty::Advanced, logNotes, logFailure);
    } catch (const std::runtime_error& failure) {
        logFailure(failure.what());
    }
}

}  // namespace vrillo
