/*
 * Loads any bytes as song content; an exception other than a runtime_error escapes and ends the
 * run.
 */
#include <stdexcept>

#include "fuzz.h"
#include "music/content/note_generation.h"

void vrillo::fuzz(ByteView input) {
    try {
        NoteGeneration::LoadFileContent(input, Difficulty::Normal, {}, {});
    } catch (const std::runtime_error&) {
        // How damaged content is refused.
    }
}
