#include "engine/render/text_layout.h"

#include <set>

#include "engine/render/font.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

using TextLayoutTest = EngineTest;

float widthOf(std::string_view text) {
    return measureText(text, {}).x;
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndWithinWordsThatAreTooLong) {
    struct Case {
        const char* text;
        float wrapWidth;
        int lines;
        bool brokeWord;
    };
    const float two = widthOf("one two");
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
    EXPECT_FALSE(shapes.contains(0));

    layout.set("\x80z\xE2\x82z\xF0", {});
    ASSERT_EQ(layout.glyphs.size(), 5);
    EXPECT_EQ(layout.glyphs[1].glyph, layout.glyphs[3].glyph);
}

}  // namespace
}  // namespace vrillo
