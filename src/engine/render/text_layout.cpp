/*
 * Turns UTF-8 text into glyphs with pen positions, line by line. `TextLayout::set` calls `setLine`
 * until the text is used up, and `setLine` may run past the place where the line has to end, so
 * its result says how many glyphs and slots to keep and from which byte to go on. Lines are set
 * from x = 0 and aligned afterwards. If the text holds letters read from right to left, the slots
 * noted on the way let `readInOrder` move the glyphs of each line.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/render/bidi.h"
#include "engine/render/font.h"

namespace vrillo {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
/// Keeps a text that was measured to fit from wrapping over a rounding error.
constexpr float WRAP_SLACK = 0.01F;

// Needs `at` to be inside the text, and always moves it on by at least one byte. The leading ones
// of the first byte give the length: 0xC3 0xA9 has two, so 0xC3 & 0x1F = 3, and 3 << 6 | 0x29 =
// 0xE9.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, so it is read next as a character of
        // its own.
        if (at == text.size() || (text[at] & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6U | (text[at++] & 0x3FU);
    }
    return character;
}

bool holdsRightToLeft(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (readsRightToLeft(nextCharacter(text, at))) return true;
    }
    return false;
}

/// After its first letter of a strong direction.
bool paragraphReadsRightToLeft(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        const char32_t character = nextCharacter(text, at);
        if (character == '\n') break;
        if (const Reading reading = readingOf(character); reading != Reading::Either) {
            return reading == Reading::RightToLeft;
        }
    }
    return false;
}

/// Where a line ends and the next begins.
struct LineEnd {
    // Counts from the start of the whole layout, not of the line.
    std::size_t glyphCount;
    float width;
    std::size_t nextByte;
    std::size_t slotCount;
};

/// Sets the line that starts at this byte, from x = 0, and notes its characters in `slots` when there are any. A next
/// byte beyond the text means that it was the last.
LineEnd setLine(TextLayout& layout, std::string_view text, std::size_t at, const TextFormat& format, float baseline,
                std::vector<LineSlot>* slots) {
    Font& font = Font::get(format.weight);
    const auto note = [&](char32_t character, float pen, bool drawn) {
        const int glyph = drawn ? static_cast<int>(layout.glyphs.size()) - 1 : -1;
        if (slots != nullptr) slots->push_back({character, pen, 0, glyph});
    };
    const auto slotCount = [&] { return slots != nullptr ? slots->size() : 0; };
    LineEnd lastSpace{};
    const Glyph* previous = nullptr;
    float pen = 0;
    float width = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        const char32_t character = nextCharacter(text, at);
        if (character == '\n') return {layout.glyphs.size(), width, at, slotCount()};
        // Other control characters, such as '\r', take no room and leave the kerning pair as it
        // was.
        if (character < ' ' && character != '\t') continue;

        const bool space = character <= ' ';
        const Glyph& glyph = font.glyph(space ? ' ' : character);
        if (previous != nullptr) pen += (font.kerning(*previous, glyph) + format.letterSpacing) * format.size;
        const float end = pen + glyph.advance * format.size;
        if (space) {
            // Taken before the space is noted, so a line that breaks here ends at its last visible
            // character, while the next one starts after the space. A space never breaks the line
            // itself and may hang over the wrap width.
            lastSpace = {layout.glyphs.size(), width, at, slotCount()};
            note(' ', pen, false);
        } else if (format.wrapWidth > 0 && width > 0 && end > format.wrapWidth + WRAP_SLACK) {
            // With advances of 10 and a wrap width of 35, "aa bb" overflows at the first b, whose
            // end is 40; the line ends at the space with width 20, and the next starts at byte 3.
            // Spaces at the start of a line have width 0 here and are no place to break.
            if (lastSpace.width > 0) return lastSpace;
            layout.brokeWord = true;
            // The character that did not fit is read again on the next line. As `width > 0` is
            // required above, a line holds at least one character however narrow the wrap width,
            // and the layout always advances.
            return {layout.glyphs.size(), width, start, slotCount()};
        } else {
            if (glyph.sprite) layout.glyphs.push_back({&glyph, {pen, baseline}, static_cast<std::uint32_t>(start)});
            note(character, pen, static_cast<bool>(glyph.sprite));
            width = end;
        }
        pen = end;
        previous = &glyph;
    }
    return {layout.glyphs.size(), width, text.size() + 1, slotCount()};
}

/// Places the line's glyphs in the order in which they are read, within the width that it has.
void readInOrder(TextLayout& layout, std::span<LineSlot> line, float width, bool paragraphRightToLeft,
                 FontWeight weight) {
    // Spaces at the end of a line take no room.
    while (!line.empty() && line.back().glyph < 0) line = line.first(line.size() - 1);
    // A slot reaches to the pen of the next one, so kerning and letter spacing count as part of
    // its width.
    for (std::size_t i = 0; i < line.size(); ++i) {
        line[i].width = (i + 1 < line.size() ? line[i + 1].pen : width) - line[i].pen;
    }
    reorderForReading(line, paragraphRightToLeft);
    for (const LineSlot& slot : line) {
        if (slot.glyph < 0) continue;
        // The slot holds an index into the glyphs of the whole layout, which stay in text order;
        // only their x changes.
        PlacedGlyph& placed = layout.glyphs.at(static_cast<std::size_t>(slot.glyph));
        placed.position.x = slot.pen;
        if (slot.mirrored) placed.glyph = &Font::get(weight).glyph(slot.character);
    }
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
    // Centres the capitals: the gap above them is (lineHeight - CAP_HEIGHT) / 2, and the baseline
    // lies CAP_HEIGHT below that.
    const float firstBaseline = (format.lineHeight + Font::CAP_HEIGHT) * format.size / 2;
    // Only a text that holds letters read from right to left is reordered, line by line.
    std::vector<LineSlot> slots;
    const bool reorders = holdsRightToLeft(text);
    bool rightToLeft = false;
    // The bound is inclusive, so an empty text still has one line and a final '\n' opens another.
    for (std::size_t at = 0; at <= text.size(); ++lineCount) {
        const std::size_t first = glyphs.size();
        // Lines that come from wrapping keep the direction of their paragraph.
        if (reorders && (at == 0 || text[at - 1] == '\n')) rightToLeft = paragraphReadsRightToLeft(text, at);
        slots.clear();
        const LineEnd end = setLine(*this, text, at, format, -size.y - firstBaseline, reorders ? &slots : nullptr);
        // Drops the glyphs of a word that moves to the next line, where they are set again.
        glyphs.resize(end.glyphCount);
        if (reorders) readInOrder(*this, std::span(slots).first(end.slotCount), end.width, rightToLeft, format.weight);
        for (std::size_t i = first; i < glyphs.size(); ++i) glyphs[i].position.x -= end.width * share;
        size = {std::max(size.x, end.width), size.y + format.lineHeight * format.size};
        at = end.nextByte;
    }
    // The widest line is known only now. Centred, a line of 60 in a block of 100 was moved by -30
    // and now by 50, so it starts at 20.
    for (PlacedGlyph& glyph : glyphs) glyph.position.x += size.x * share;
}

Vec2 measureText(std::string_view text, const TextFormat& format) {
    TextLayout layout;
    layout.set(text, format);
    return layout.size;
}

}  // namespace vrillo
