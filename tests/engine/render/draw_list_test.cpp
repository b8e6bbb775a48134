/*
 * Paints through views that call a given function, captures the result and measures it. Shapes are
 * checked by their covered area and by how many pixels are covered in part, which shows smooth
 * edges; colours are checked at chosen points. Positions are in canvas units, but areas in pixels,
 * so lengths are halved before an area is worked out. The functions run again for each capture, so
 * a test can change what they refer to and capture once more.
 */
#include <array>
#include <vector>

#include "engine/render/render_test.h"
#include "engine/render/text_layout.h"

namespace vrillo {
namespace {

using DrawListTest = RenderTest;

// Measures 400 canvas units a side, which is 200 pixels.
const Rect SQUARE{Vec2(-200), Vec2(200)};

/// Red, green above blue, white.
Picture quarters(int side) {
    return Picture::paint(side, side,
                          [](Vec2 p) { return p.y > 0.5F ? (p.x < 0.5F ? RED : GREEN) : (p.x < 0.5F ? BLUE : WHITE); });
}

TEST_F(DrawListTest, ShapesCoverTheirAreaWithSmoothEdges) {
    struct Case {
        const char* name;
        Painting painting;
        double area;
    };
    // Expected areas are in square pixels. The card's corner radius of 100 units is 50 pixels, and
    // its four corners together lose (4 - PI) * 50 * 50, about 2146 of 40000. The hairline is one
    // unit high, so it half covers a row of 400 pixels.
    const std::vector<Case> cases{
        {"circle", [](DrawList& list) { list.roundedRect(SQUARE, DrawList::ROUND, WHITE); }, PI * 100 * 100},
        {"card", [](DrawList& list) { list.roundedRect(SQUARE, 100, WHITE); }, 200 * 200 - (4 - PI) * 50 * 50},
        {"ring", [](DrawList& list) { list.outline(SQUARE, DrawList::ROUND, 20, WHITE); }, PI * (100 * 100 - 90 * 90)},
        {"hairline",
         [](DrawList& list) {
             list.rect({{-400, 0.3F}, {400, 1.3F}}, WHITE);
         },
         400 * 0.5},
        {"capped arc",
         [](DrawList& list) {
             // The stroke is 20 pixels wide and lies inside the radius, so its middle runs at 90
             // pixels: half a turn is PI * 90 long. The two round ends add up to one disc of
             // radius 10.
             list.arc({0, 0}, 200, 40, 10, -180, WHITE);
         },
         PI * 90 * 20 + PI * 10 * 10},
        {"slice",
         [](DrawList& list) {
             list.arc({0, 0}, 200, 200, 0, 270, WHITE);
         },
         PI * 100 * 100 * 0.75},
        {"line",
         [](DrawList& list) {
             // The line is 400 units long, as 240 and 320 are the short sides of a right triangle.
             // Its round ends again make one disc, of radius 5 pixels.
             list.polyline(std::array{Vec2(0, 0), Vec2(240, 320)}, 20, WHITE);
         },
         200 * 10 + PI * 25},
        {"turned",
         [](DrawList& list) {
             // The two axes have length 1 and are at right angles, so this turns the square
             // without changing its area.
             list.transform = {{0.8F, 0.6F}, {-0.6F, 0.8F}};
             list.rect(SQUARE, WHITE);
         },
         200 * 200}};
    for (const Case& shape : cases) {
        const Handle<View> view = paint(shape.painting);
        capture();
        EXPECT_NEAR(coverage().first, shape.area, shape.area * 0.02) << shape.name;
        EXPECT_GT(coverage().second, 100) << shape.name;
        // Keeps this shape out of the next measurement.
        view->setEnabled(false);
    }
}

TEST_F(DrawListTest, BlendsClipsAndFollowsTheOrderOfViews) {
    // Added first but drawn last, because its order is 1. Views of equal order are drawn as they
    // were added, so red covers green, and the gradient of order -1 lies behind them all.
    paint(
        [](DrawList& list) {
            list.clip = {{0, 0}, {100, 100}};
            list.alpha = 0.5F;
            list.rect(SQUARE, BLUE);
            // Without this the green square would be clipped away, since it lies outside the clip
            // set above.
            list.reset();
            list.additive = true;
            list.rect({{-200, -200}, {-100, -100}}, GREEN);
        },
        1);
    paint([](DrawList& list) { list.rect(SQUARE, GREEN); });
    paint([](DrawList& list) { list.rect(SQUARE, RED); });
    paint([](DrawList& list) { list.rect(list.clip, Paint::vertical(WHITE, BLACK)); }, -1);
    capture();
    EXPECT_THAT(at(99, 99), LooksLike(Color{0.5F, 0, 0.5F}));
    EXPECT_THAT(at(101, 99), LooksLike(RED));
    EXPECT_THAT(at(-150, -150), LooksLike(Color{1, 1, 0}));
    // The canvas reaches from -960 to 960, so this height is three quarters of the way up from
    // black to white.
    EXPECT_THAT(at(0, 480), LooksLike(Color{0.75F, 0.75F, 0.75F}));
}

TEST_F(DrawListTest, SpritesStandUprightAndKeepApartInTheAtlas) {
    const Sprite shared = Sprites::add("quarters", quarters(64));
    const Sprite neighbour = Sprites::add("blue", Picture(64, 64, BLUE));
    paint([&](DrawList& list) {
        list.sprite(shared, SQUARE);
        // Shrinks 64 pixels to 6, where careless filtering would mix in colours of a neighbour in
        // the atlas.
        list.sprite(neighbour, {{300, 0}, {312, 12}});
        list.transform.origin.y = 500;
        list.radialSprite(shared, SQUARE, 0, 180);
        list.transform.origin.y = -500;
        list.slicedSprite(shared.sliced({40, 0, 0, 0}), SQUARE);
    });
    capture();
    EXPECT_THAT(at(-199, 199), LooksLike(RED));
    EXPECT_THAT(at(199, 199), LooksLike(GREEN));
    EXPECT_THAT(at(-199, -199), LooksLike(BLUE));
    EXPECT_THAT(at(301, 11), LooksLike(BLUE));
    // With the origin moved up by 500 this is the sprite's upper right part, at (190, 190). The
    // half turn leaves the left half empty.
    EXPECT_THAT(at(190, 690), LooksLike(GREEN));
    EXPECT_THAT(at(-100, 600), LooksLike(BLACK));
    // The left border is 40 pixels wide and keeps its size: 32 red ones, then 8 green ones, which
    // end at x = -160. The stretched middle is green from there on, so -150 is green. Stretched as
    // a whole, the sprite would be red up to x = 0.
    EXPECT_THAT(at(-180, -400), LooksLike(RED));
    EXPECT_THAT(at(-150, -400), LooksLike(GREEN));
}

TEST_F(DrawListTest, AReplacedTextureShowsItsOwnPixels) {
    Sprite sprite;
    paint([&](DrawList& list) { list.sprite(sprite, SQUARE); });
    for (const Color color : {RED, GREEN, BLUE}) {
        // The old sprite is let go before the new one is made. A renderer that took the new
        // texture for the old one would show the previous colour.
        sprite = {};
        sprite = Sprite::of(Picture(5, 3, color));
        capture();
        EXPECT_THAT(at(0, 0), LooksLike(color));
    }
}

TEST_F(DrawListTest, ManyRowsShareAFewDrawCallsAndKeepTheirLayers) {
    TextLayout label;
    label.set("Song", {.size = 20});
    const Sprite icon = Sprites::add("icon", Picture(8, 8, GREEN));
    paint([&](DrawList& list) {
        for (int row = 0; row < 60; ++row) {
            list.transform.origin.y = 900 - 30 * static_cast<float>(row);
            list.roundedRect({{-500, -14}, {500, 14}}, 8, BLUE);
            list.sprite(icon, {{-100, -10}, {100, 10}});
            list.rect({{0, -10}, {200, 10}}, RED);
            list.text(label, {300, 12}, WHITE);
        }
    });
    // The 60 rows hold 240 items, so items of different rows must be drawn together, yet within a
    // row each must still cover the one before it.
    EXPECT_LE(renderer.prepare().drawCalls, 8);
    capture();
    // Row 50 lies at 900 - 30 * 50 = -600. From left to right the points show the card, the icon
    // on it, and the red box on both.
    EXPECT_THAT(at(-200, -600), LooksLike(BLUE));
    EXPECT_THAT(at(-50, -600), LooksLike(GREEN));
    EXPECT_THAT(at(50, -600), LooksLike(RED));
}

TEST_F(DrawListTest, TextKeepsItsWeightAndItsSharpnessAtAnyScale) {
    TextLayout text;
    text.set("Oж8", {.size = 24});
    float scale = 1;
    // Reads scale through a reference, so the second capture draws the same layout ten times
    // larger.
    paint([&](DrawList& list) {
        list.transform = {{scale, 0}, {0, scale}, {-400, 0}};
        list.text(text, {0, 0}, WHITE);
    });
    capture();
    const double smallInk = coverage().first;
    scale = 10;
    capture();
    // Ten times the scale covers a hundred times the area, if strokes neither thicken nor thin.
    EXPECT_NEAR(coverage().first / 100, smallInk, smallInk * 0.1);
    EXPECT_GT(coverage().second, 300);
    // Blurred edges would leave many more pixels covered in part.
    EXPECT_LT(coverage().second, coverage().first / 6);
}

TEST_F(DrawListTest, WritesRequestedScreenshotsAndReportsFailure) {
    paint([](DrawList& list) { list.rect(list.clip, RED); });
    std::vector<bool> results;
    const auto note = [&](bool saved) { results.push_back(saved); };
    const auto file = dir.path() / "shot.png";
    Screenshots::request(file, Owner::game(), note);
    // Its folder would have to be the file that the first request writes, so this one must fail.
    Screenshots::request(file / "below a file.png", Owner::game(), note);
    // The requests wait until they are served, and the renderer needs a window for that;
    // capture(), which would open one, is not called here.
    window = Window::offscreen();
    renderer.serveScreenshots();

    EXPECT_THAT(results, testing::ElementsAre(true, false));
    EXPECT_FALSE(Screenshots::pending());
    // Put into the fixture's picture so that at() reads the saved file.
    picture = Picture::load(file).value();
    EXPECT_EQ(picture.height, 960);
    EXPECT_EQ(at(0, 0), RED);
}

TEST(PictureTest, RefusesWhatIsNotAWholePictureOfSaneSize) {
    const Bytes png = quarters(16).encodePng();
    EXPECT_EQ(Picture::decode(png).value().pixels, quarters(16).pixels);
    EXPECT_FALSE(Picture::decode({}));
    EXPECT_FALSE(Picture::decode(asBytes("<html>Not found</html>")));
    EXPECT_FALSE(Picture::decode(ByteView(png).first(png.size() / 2)));
    // A whole and valid PNG, refused for its width alone.
    EXPECT_FALSE(Picture::decode(Picture(5000, 1).encodePng()));
}

}  // namespace
}  // namespace vrillo
