#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace vrillo {

struct Glyph;

enum class FontWeight : std::uint8_t { Medium, Bold, ExtraBold };
enum class TextAlign : std::uint8_t { Left, Centre, Right };

struct TextFormat {
    FontWeight weight = FontWeight::Bold;
    /// The height of the em square.
    float size = 44;
    TextAlign align = TextAlign::Left;
    /// Lines break at spaces, or within a word that is too long, to stay within this. 0: only at '\n'.
    float wrapWidth = 0;
    /// From baseline to baseline, as a multiple of `size`.
    float lineHeight = 1.2F;
    /// Added between letters, as a multiple of `size`.
    float letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    const Glyph* glyph;
    /// Its pen position on the baseline.
    Vec2 position;
    /// Where its character starts in the text.
    std::uint32_t byteOffset;
};

/// A block of text with its top left corner at the origin and y up. The block is as wide as its widest line, within
/// which the lines are aligned, and capitals stand in the middle of each line's height. A line that holds letters read
/// from right to left, such as Hebrew, stands in the order in which it is read.
struct TextLayout {
    /// In the order of the text, which is not the order on the line where some of it reads from right to left.
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0};
    float fontSize = 0;
    int lineCount = 0;
    /// A word was too long for a line of its own.
    bool brokeWord = false;

    /// Lays out UTF-8 text, reusing its storage. Malformed bytes show as replacement characters.
    void set(std::string_view text, const TextFormat& format);
};

Vec2 measureText(std::string_view text, const TextFormat& format);

}  // namespace vrillo
