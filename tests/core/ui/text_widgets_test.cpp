/*
 * Checks widgets that fit, move or shorten a text and the labels that show the diamond balance.
 * Most cases put a self-sizing label into a frame of 300 by 90, add the widget to the label or to
 * its frame, step a few frames so that layout settles, and then compare sizes or edges.
 */
#include "core/profile/user.h"
#include "core/ui/widgets/button_fitters.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "core/ui/widgets/running_text.h"
#include "core/ui/widgets/text_shrink_director.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace vrillo {
namespace {

class TextWidgetsTest : public UiTest {
protected:
    static constexpr const char* LONG = "A label that is much wider than its frame";

    /// A text that sizes itself, in a frame 300 wide.
    Handle<Text> framedLabel(const std::string& text) {
        // The label starts with width 0 because the SizeFitter added next supplies it from the
        // text.
        const Object label = box(box(canvas, {300, 90}), {0, 60});
        label->add<SizeFitter>(Fit::Width);
        return label->add<Text>(text);
    }
};

TEST_F(TextWidgetsTest, AButtonFitterKeepsLabelAndFrameWithinItsBounds) {
    // "OK" is widened to 240 and the long text is held at 350. The frame is 120 wider than its
    // label, giving 360 and 470.
    for (const auto& [text, width] : {std::pair{"OK", 240.0F}, {LONG, 350.0F}}) {
        const Object label = framedLabel(text)->object();
        label->parent()->add<ButtonFitter>();
        step(3);
        EXPECT_EQ(label->size(), Vec2(width, 60));
        EXPECT_EQ(label->parent()->size(), Vec2(width + 120, 90));
    }
}

TEST_F(TextWidgetsTest, AnExpandableButtonFollowsItsLabelAndItsMaximumWins) {
    const auto label = framedLabel("Continue");
    const auto button = label->object()->parent()->add<ExpandableButton>();
    button->variationObject = label->object();
    button->gap = 40;
    step(3);
    EXPECT_FLOAT_EQ(button->object()->width(), label->preferredSize().x + 40);

    // The bounds contradict each other on purpose: with a minimum of 300 and a maximum of 200 the
    // result is 200.
    button->minWidth = 300;
    button->maxWidth = 200;
    button->startRoutine(button->checkExpanding("test"));
    step(2);
    EXPECT_EQ(button->object()->width(), 200);
}

TEST_F(TextWidgetsTest, OnlyATextTooWideRunsAndItSwingsBetweenItsEnds) {
    const Object narrow = framedLabel("Short")->object()->add<RunningText>(300.0F)->object();
    const Object wide = framedLabel(LONG)->object()->add<RunningText>(300.0F)->object();
    // The wide text rests for about two seconds before it moves, so at 1.9 s it is still centred.
    wait(1.9);
    EXPECT_EQ(centreOf(wide).x, 0);
    wait(0.2);
    EXPECT_NEAR(wide->worldRect().min.x, -150, 35);

    const float before = centreOf(wide).x;
    // A single long frame must not make the text jump, so its position stays the same.
    engine->step(0.8);
    EXPECT_EQ(centreOf(wide).x, before);

    // Both start values lie beyond what the text can reach, so the loop replaces them with real
    // positions.
    float leastRight = 1000;
    float mostLeft = -1000;
    for (int frame = 0; frame < 400; ++frame, step()) {
        leastRight = std::min(leastRight, wide->worldRect().max.x);
        mostLeft = std::max(mostLeft, wide->worldRect().min.x);
    }
    // The frame reaches from -150 to 150. The text turns back once its end is 7.5 inside the edge,
    // at 142.5 on the right and -142.5 on the left. The tolerance allows for movement in whole
    // frames.
    EXPECT_NEAR(leastRight, 142.5, 2.6);
    EXPECT_NEAR(mostLeft, -142.5, 2.6);
    EXPECT_EQ(centreOf(narrow).x, 0);
}

TEST_F(TextWidgetsTest, ATextIsCutByCharacters) {
    struct Case {
        int count;
        const char* text;
        const char* left;
    };
    // A count of 0 means no cut, and a count above the length changes nothing. Cyrillic letters
    // take two bytes each in UTF-8 and ế may take three, so cutting by bytes would split them.
    for (const Case& c : {Case{0, "Anonymous", "Anonymous"}, Case{5, "Anonymous", "Anony"}, Case{9, "Ann", "Ann"},
                          Case{3, "Русский", "Рус"}, Case{3, "Tiếng", "Tiế"}}) {
        const auto label = framedLabel(c.text);
        label->object()->add<TextShrinkDirector>(c.count, label)->shrink();
        EXPECT_EQ(label->text(), c.left);
    }
}

TEST_F(TextWidgetsTest, DiamondCountersShowTheBalanceAlsoAfterBeingHidden) {
    const auto shown = framedLabel("");
    const auto hidden = framedLabel("");
    // A director finds its text on a child or on its own object. The third one below has no text
    // at all and must not disturb the update.
    shown->object()->parent()->add<DiamondUIDirector>();
    hidden->object()->add<DiamondUIDirector>();
    box(canvas, {10, 10})->add<DiamondUIDirector>();
    step();
    // The hidden counter is inactive during the update, so it has to read the balance when it is
    // shown again.
    hidden->object()->setActive(false);
    User::main().setDiamonds(128);
    DiamondUIDirector::updateAllObjects();
    hidden->object()->setActive(true);
    EXPECT_EQ(shown->text(), "128");
    EXPECT_EQ(hidden->text(), "128");
    EXPECT_EQ(shown->object()->width(), shown->preferredSize().x);
}

}  // namespace
}  // namespace vrillo
