/*
 * Lays out short texts and checks the lines, sizes and glyphs that result. Expected widths are
 * measured with the same font, so the tests do not depend on its exact numbers. Each glyph knows
 * the byte where its character starts, and the tests of reading direction sort the glyphs by
 * position and turn those bytes into character numbers. Letters that the font lacks are looked for
 * on the desktop, so one test needs fonts installed there.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/font.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

using TextLayoutTest = EngineTest;

float widthOf(std::string_view text) {
    return measureText(text, {}).x;
}

/// The places in the text of its characters' starts.
std::vector<std::uint32_t> characterStarts(std::string_view text) {
    std::vector<std::uint32_t> starts;
    for (std::uint32_t at = 0; at < text.size(); ++at) {
        // In UTF-8 the bytes after a character's first have 10 as their top bits. For "aж", bytes
        // 61 D0 B6, this gives 0 and 1.
        if ((text[at] & 0xC0) != 0x80) starts.push_back(at);
    }
    return starts;
}

/// Which characters of the text its glyphs show, by their number in the text, line by line from left to right.
std::vector<int> readingOrder(const TextLayout& layout, std::string_view text) {
    // A copy, as sorting would change the order in the layout itself.
    std::vector<PlacedGlyph> glyphs = layout.glyphs;
    std::ranges::sort(glyphs, [](const PlacedGlyph& a, const PlacedGlyph& b) {
        // Higher lines have the greater y and come first.
        return a.position.y != b.position.y ? a.position.y > b.position.y : a.position.x < b.position.x;
    });
    const std::vector<std::uint32_t> starts = characterStarts(text);
    std::vector<int> order;
    for (const PlacedGlyph& glyph : glyphs) {
        // A glyph whose byte is not the start of a character gets the number after the last one,
        // so the comparison fails.
        order.push_back(static_cast<int>(std::ranges::find(starts, glyph.byteOffset) - starts.begin()));
    }
    return order;
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndWithinWordsThatAreTooLong) {
    struct Case {
        const char* text;
        float wrapWidth;
        int lines;
        bool brokeWord;
    };
    const float two = widthOf("one two");
    // A width of 0 does not wrap. Spaces at a break take no line of their own, while an empty line
    // counts. If not even one letter fits, each still gets a line, so "one" at width 1 takes
    // three.
    for (const Case& given : {Case{"one two", two, 1, false}, Case{"one two", two - 1, 2, false},
                              Case{"one two   one two", two, 2, false}, Case{"one\n\ntwo", 0, 3, false},
                              Case{"onetwoone", two, 2, true}, Case{"one", 1, 3, true}, Case{"", 0, 1, false}}) {
        TextLayout layout;
        layout.set(given.text, {.wrapWidth = given.wrapWidth});
        EXPECT_EQ(layout.lineCount, given.lines) << given.text;
        EXPECT_EQ(layout.brokeWord, given.brokeWord) << given.text;
        EXPECT_NEAR(layout.size.y, 44 * 1.2 * given.lines, 0.01) << given.text;
    }
}

TEST_F(TextLayoutTest, AlignsLinesWithinTheWidestAndKerns) {
    TextLayout layout;
    layout.set("i\nwide", {.align = TextAlign::Right});
    // The lines end together on the right, so "i" starts where the difference of the two widths
    // puts it.
    EXPECT_NEAR(layout.glyphs.at(0).position.x, widthOf("wide") - widthOf("i"), 0.01);
    EXPECT_NEAR(layout.glyphs.at(1).position.x, 0, 0.01);
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1);
}

TEST_F(TextLayoutTest, KnowsOtherAlphabetsAndSurvivesMalformedBytes) {
    TextLayout layout;
    layout.set("жЯệữñç", {});
    std::set<int> shapes;
    for (const PlacedGlyph& placed : layout.glyphs) shapes.insert(placed.glyph->index);
    EXPECT_EQ(shapes.size(), 6);
    // Index 0 is the glyph for characters that a font lacks.
    EXPECT_FALSE(shapes.contains(0));

    // A stray middle byte, a character cut short after two of its three bytes, and a lone first
    // byte each become one glyph. With the two z, which must be intact, that makes five.
    layout.set("\x80z\xE2\x82z\xF0", {});
    ASSERT_EQ(layout.glyphs.size(), 5);
    EXPECT_EQ(layout.glyphs[1].glyph, layout.glyphs[3].glyph);
}

TEST_F(TextLayoutTest, LettersThatInterLacksComeFromTheDesktopAndTheRestShowAsBoxes) {
    int searchesInVain = 0;
    const LogListener listener([&](LogLevel, std::string_view line) {
        // Counts the lines that report a failed search for this character.
        searchesInVain += static_cast<int>(line.find("no font of the desktop has U+0378") != std::string_view::npos);
    });
    TextLayout layout;
    layout.set("日本語עברית😀🎵", {});
    std::set<const Glyph*> shapes;
    for (const PlacedGlyph& placed : layout.glyphs) {
        EXPECT_TRUE(placed.glyph->borrowed && placed.glyph->index != 0) << placed.byteOffset;
        shapes.insert(placed.glyph);
    }
    // Three Japanese characters, five Hebrew letters and two emoji, each with a shape of its own.
    EXPECT_EQ(shapes.size(), 10);

    // U+0378 is not assigned, so that no font has it; a variation selector shows nothing.
    for (int time = 0; time < 2; ++time) layout.set("a\u0378\uFE0Fb", {});
    // The letters and the box between them; the selector adds no glyph.
    ASSERT_EQ(layout.glyphs.size(), 3);
    EXPECT_EQ(layout.glyphs[1].glyph->index, 0);
    EXPECT_TRUE(layout.glyphs[1].glyph->sprite);
    // The text was laid out twice, so the failed search must be remembered instead of repeated.
    EXPECT_EQ(searchesInVain, 1);
}

TEST_F(TextLayoutTest, ReadsLinesOfHebrewFromRightToLeftAndKeepsNumbersAndLatinWordsInTheirOrder) {
    struct Case {
        const char* text;
        /// By the number of each drawn character in the text.
        std::vector<int> fromTheLeft;
        float wrapWidth = 0;
    };
    for (const Case& given : {
             // Spaces and line breaks have no glyph, so their numbers are left out: in the second
             // text, 3 is the space. Digits and Latin words keep their own order within a Hebrew
             // line. The first letters decide where a line starts, which is why the exclamation
             // mark after "Hello" stands at the far right. In the last text each wrapped line is
             // turned by itself, with the first word on top.
             Case{"עברית", {4, 3, 2, 1, 0}},
             Case{"שיר 2024", {4, 5, 6, 7, 2, 1, 0}},
             Case{"Hello עולם!", {0, 1, 2, 3, 4, 9, 8, 7, 6, 10}},
             Case{"שלום (Ana)", {9, 6, 7, 8, 5, 3, 2, 1, 0}},
             Case{"abc\nאב", {0, 1, 2, 5, 4}},
             Case{"אב גד", {1, 0, 4, 3}, widthOf("אב גד") - 1},
         }) {
        TextLayout layout;
        layout.set(given.text, {.wrapWidth = given.wrapWidth});
        EXPECT_EQ(readingOrder(layout, given.text), given.fromTheLeft) << given.text;
        for (const PlacedGlyph& placed : layout.glyphs) {
            EXPECT_GE(placed.position.x, -0.01) << given.text;
            // The advance is a fraction of the font size, so it is scaled before it is added.
            EXPECT_LE(placed.position.x + placed.glyph->advance * layout.fontSize, layout.size.x + 0.01) << given.text;
        }
    }

    TextLayout brackets;
    brackets.set("שלום (Ana)", {});
    const auto leftmost =
        std::ranges::min_element(brackets.glyphs, {}, [](const PlacedGlyph& placed) { return placed.position.x; });
    // Character 9, the closing bracket, stands leftmost, and from right to left it has to be drawn
    // with the mirrored shape.
    EXPECT_EQ(leftmost->glyph, &Font::get(FontWeight::Bold).glyph('('));
}

}  // namespace
}  // namespace vrillo
