#pragma once

#include <cstdint>
#include <span>

namespace vrillo {

enum class Reading : std::uint8_t { Either, LeftToRight, RightToLeft };

/// A letter reads in the direction of its script; digits, spaces and punctuation take one from their neighbours.
Reading readingOf(char32_t character);

/// Quick for the scripts that read from left to right.
inline bool readsRightToLeft(char32_t character) {
    constexpr char32_t FIRST_RIGHT_TO_LEFT = 0x0590;
    return character >= FIRST_RIGHT_TO_LEFT && readingOf(character) == Reading::RightToLeft;
}

/// A character of one line as it was set from left to right, in the order of the text.
struct LineSlot {
    char32_t character;
    /// Where it starts, and how far on the next one starts.
    float pen;
    float width;
    /// Its place in the layout's glyphs, or -1 when it shows none.
    int glyph;
    /// It now stands in a part that reads from right to left, as its mirror image: a bracket that opens to the left
    /// becomes one that opens to the right. `character` is then the mirror image.
    bool mirrored = false;
};

/// Moves the slots to the places in which a reader meets them, after the Unicode bidirectional algorithm: the parts of
/// the line that read from right to left are reversed, each within the line as a whole. The line's first slot stays
/// at 0 and its width is kept.
void reorderForReading(std::span<LineSlot> line, bool paragraphRightToLeft);

}  // namespace vrillo
