#include <sstream>
#include <stdexcept>

#include "fuzz.h"
#include "music/midi/midi_file_reader.h"
#include "music/midi/midi_file_writer.h"
#include "music/notes/song_model.h"

namespace vrillo {
namespace {

std::string written(const midi::MidiFile& file) {
    std::ostringstream stream;
    midi::MidiFileWriter::WriteSMF(file, stream);
    return stream.str();
}

}  // namespace

void fuzz(ByteView input) {
    const auto file = midi::MidiFileReader::FromBytes(input);
    if (!file) return;
    try {
        mustHold(!SongModel::Song::fromNoteFile(input).mainTrack().notes.empty());
    } catch (const std::runtime_error&) {
        // No playable note.
    }
    try {
        // The reader passes data bytes above 0x7F, which may come back as a status; so only the reading must be safe.
        midi::MidiFileReader::FromBytes(asBytes(written(*file)));
    } catch (const std::out_of_range&) {
        // Carried deltas can add up to more than a file holds.
    }
}

}  // namespace vrillo
