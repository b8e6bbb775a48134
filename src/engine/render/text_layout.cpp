#include "engine/render/text_layout.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/render/font.h"

namespace vrillo {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
/// Keeps a text that was measured to fit from wrapping over a rounding error.
constexpr float WRAP_SLACK = 0.01F;

char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (at == text.size() || (text[at] & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6U | (text[at++] & 0x3FU);
    }
    return character;
}

/// Where a line ends and the next begins.
struct LineEnd {
    std::size_t glyphCount;
    float width;
    std::size_t nextByte;
};

/// Sets the line that starts at this byte, from x = 0. A next byte beyond the text means that it was the last.
LineEnd setLine(TextLayout& layout, std::string_view text, std::size_t at, const TextFormat& format, float baseline) {
    Font& font = Font::get(format.weight);
    LineEnd lastSpace{};
    const Glyph* previous = nullptr;
    float pen = 0;
    float width = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        const char32_t character = nextCharacter(text, at);
        if (character == '\n') return {layout.glyphs.size(), width, at};
        if (character < ' ' && character != '\t') continue;

        const bool space = character <= ' ';
        const Glyph& glyph = font.glyph(space ? ' ' : character);
        if (previous != nullptr) pen += (font.kerning(*previous, glyph) + format.letterSpacing) * format.size;
        const float end = pen + glyph.advance * format.size;
        if (space) {
            lastSpace = {layout.glyphs.size(), width, at};
        } else if (format.wrapWidth > 0 && width > 0 && end > format.wrapWidth + WRAP_SLACK) {
            if (lastSpace.width > 0) return lastSpace;
            layout.brokeWord = true;
            return {layout.glyphs.size(), width, start};
        } else {
            if (glyph.sprite) layout.glyphs.push_back({&glyph, {pen, baseline}, static_cast<std::uint32_t>(start)});
            width = end;
        }
        pen = end;
        previous = &glyph;
    }
    return {layout.glyphs.size(), width, text.size() + 1};
}

float alignedShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5F : 1;
}

}  // namespace

void TextLayout::set(std::string_view text, const TextFormat& format) {
    glyphs.clear();
    size = Vec2(0);
    fontSize = format.size;
    lineCount = 0;
    brokeWord = false;

    const float share = alignedShare(format.align);
    const float firstBaseline = (format.lineHeight + Font::CAP_HEIGHT) * format.size / 2;
    for (std::size_t at = 0; at <= text.size(); ++lineCount) {
        const std::size_t first = glyphs.size();
        const LineEnd end = setLine(*this, text, at, format, -size.y - firstBaseline);
        glyphs.resize(end.glyphCount);
        for (std::size_t i = first; i < glyphs.size(); ++i) glyphs[i].position.x -= end.width * share;
        size = {std::max(size.x, end.width), size.y + format.lineHeight * format.size};
        at = end.nextByte;
    }
    for (PlacedGlyph& glyph : glyphs) glyph.position.x += size.x * share;
}

Vec2 measureText(std::string_view text, const TextFormat& format) {
    TextLayout layout;
    layout.set(text, format);
    return layout.size;
}

}  // namespace vrillo
