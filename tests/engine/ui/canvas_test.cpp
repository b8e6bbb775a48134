#include "engine/ui/canvas.h"

#include "engine/render/render_test.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_trail.h"

namespace vrillo {
namespace {

class CanvasTest : public RenderTest {
protected:
    static Object square(Object parent, float side, Vec2 position = Vec2(0)) {
        return parent->addChild("Square", {.position = position, .sizeDelta = Vec2(side)});
    }

    Object canvas = makeObject()->add<Canvas>()->object();
};

TEST_F(CanvasTest, GroupsFadeClipsCutAndAnInnerCanvasEscapesTheClip) {
    const Object frame = square(canvas, 400);
    frame->add<Clip>();
    frame->add<CanvasGroup>(0.5F);
    square(frame, 800)->add<Image>(RED);
    const Object lifted = square(frame, 100, {0, 600});
    lifted->add<Shape>(GREEN);
    lifted->add<Canvas>(101);
    square(canvas, 100, {0, 600})->add<Shape>(BLUE);
    capture();
    EXPECT_THAT(at(190, 0), LooksLike(Color{0.5F, 0, 0}));
    EXPECT_THAT(at(210, 0), LooksLike(BLACK));
    EXPECT_THAT(at(0, 600), LooksLike(Color{0, 0.5F, 0.5F}));
}

TEST_F(CanvasTest, FillsGrowTheWayTheyAreTold) {
    const auto bar = square(canvas, 200, {-300, 0})->add<Shape>(RED, 20.0F);
    bar->fillTowards = Towards::Up;
    const auto clock = square(canvas, 200)->add<Image>(GREEN);
    clock->radial = Radial::Anticlockwise;
    bar->fillAmount = clock->fillAmount = 0.25F;
    square(canvas, 200, {300, 0})->add<Ring>(BLUE, 40.0F, 0.25F)->track = WHITE;
    capture();
    EXPECT_THAT(at(-300, -60), LooksLike(RED));
    EXPECT_THAT(at(-300, -40), LooksLike(BLACK));
    EXPECT_THAT(at(-50, 50), LooksLike(GREEN));
    EXPECT_THAT(at(50, 50), LooksLike(BLACK));
    EXPECT_THAT(at(357, 57), LooksLike(BLUE));
    EXPECT_THAT(at(243, 57), LooksLike(WHITE));
}

TEST_F(CanvasTest, AButtonShowsItsStateOnAllThatItHolds) {
    const auto button = square(canvas, 400)->add<Button>();
    square(button->object(), 400)->add<Shape>(RED);
    button->onPointerDown({});
    wait(0.2);
    capture();
    EXPECT_LT(at(0, 0).r, 0.9F);
    EXPECT_THAT(at(196, 0), LooksLike(BLACK));
    EXPECT_EQ(button->object()->localScale(), Vec3(1));

    button->interactable = false;
    capture();
    EXPECT_LT(at(196, 0).r, 0.5F);
    EXPECT_GT(at(196, 0).g, 0.05F);
}

TEST_F(CanvasTest, ATextOfAnyLengthStaysInItsFrame) {
    const std::string wordy = "Eine außerordentlich lange Beschriftung, die wirklich nirgendwo hineinpasst";
    for (const bool wrap : {false, true}) {
        const Object frame = square(canvas, 120);
        frame->add<Text>(wordy, TextStyle{.wrap = wrap});
        capture();
        EXPECT_GT(coverage().first, 50);
        square(frame, 126)->add<Image>(BLACK);
        capture();
        EXPECT_EQ(coverage().first, 0);
        frame->setActive(false);
    }
}

TEST_F(CanvasTest, RowsOutOfSightAreNotVisited) {
    struct Counter : Graphic {
        explicit Counter(int& count) : Graphic(WHITE), draws(count) {}
        void draw(DrawList& /*list*/, const DrawState& /*state*/) override { ++draws; }
        int& draws;
    };
    int draws = 0;
    const auto list = square(canvas, 1000)->add<ScrollView>();
    list->content()->add<VerticalLayout>();
    list->content()->add<SizeFitter>(Fit::Height);
    for (int i = 0; i < 200; ++i) square(square(list->content(), 200), 50)->add<Counter>(draws);
    list->setPosition(10100);
    renderer.prepare();
    EXPECT_EQ(draws, 6);
}

TEST_F(CanvasTest, ATrailLiesBehindItsObjectAndLikeSparklesFadesAway) {
    const Object flyer = square(canvas, 100, {-400, 0});
    flyer->add<Shape>(RED);
    flyer->addChild("Trail")->add<UiTrail>(GREEN);
    const auto sparkles = square(canvas, 0, {0, 600})->add<UiParticles>(SparkleStyle{.burst = 12});
    Tweener(flyer).moveX(flyer, 0, 0.2F).ease(Ease::Linear);
    wait(0.2);
    capture();
    EXPECT_THAT(at(-30, 0), LooksLike(RED));
    EXPECT_GT(at(-100, 0).g, 0.7F);
    EXPECT_EQ(sparkles->count(), 12);

    wait(1);
    capture();
    EXPECT_THAT(at(-100, 0), LooksLike(BLACK));
    EXPECT_EQ(sparkles->count(), 0);
}

}  // namespace
}  // namespace vrillo
