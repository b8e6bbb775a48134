/*
 * Unwraps a note file to plain MIDI where it can, and walks the chunks to see whether the bytes
 * run out before the last track ends.
 */
#include "note_files.h"

#include <string_view>

#include "music/crypto/prx_dex_compiler.h"

namespace vrillo {
namespace {

constexpr std::string_view FILE_CHUNK = "MThd";
constexpr std::size_t HEADER_BYTES = 14;
constexpr std::size_t TRACK_COUNT_AT = 10;
constexpr std::size_t CHUNK_HEAD_BYTES = 8;
constexpr std::size_t CHUNK_LENGTH_AT = 4;

std::size_t bigEndian(ByteView bytes) {
    std::size_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

bool beginsAsMidi(ByteView file) {
    const std::string_view text = asText(file);
    // A file holding just "MT" also counts, so that a cut header is reported rather than
    // deciphered. Empty text is excluded because every string starts with it.
    return !text.empty() && FILE_CHUNK.starts_with(text.substr(0, FILE_CHUNK.size()));
}

}  // namespace

Bytes plainNoteFile(Bytes file) {
    if (beginsAsMidi(file)) return file;
    return PrxDexCompiler::DecryptMidi(file).value_or(std::move(file));
}

bool endsEarly(ByteView file) {
    if (!beginsAsMidi(file)) return false;
    if (file.size() < HEADER_BYTES) return true;
    std::size_t end = HEADER_BYTES;
    for (std::size_t track = bigEndian(file.subspan(TRACK_COUNT_AT, 2)); track > 0; --track) {
        if (end + CHUNK_HEAD_BYTES > file.size()) return true;
        // One track of length 20 ends at 14 + 8 + 20 = 42, so a file of 41 bytes ends early.
        end += CHUNK_HEAD_BYTES + bigEndian(file.subspan(end + CHUNK_LENGTH_AT, 4));
        if (end > file.size()) return true;
    }
    return false;
}

}  // namespace vrillo
