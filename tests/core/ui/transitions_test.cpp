/*
 * Checks how panels slide, zoom and appear one after another, with time advanced by wait. An
 * effect sets its starting state at once, so a test can read it before the first frame, and the
 * finished state is read after the movement has ended. The fixture counts completions to show that
 * a group reports once and not for each panel.
 */
#include "core/ui/transform_effect.h"
#include "core/ui/tween_utils.h"
#include "engine/base/files.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

class Transitions : public EngineTest {
protected:
    static Object makePanel() {
        const Object panel = makeObject("Panel");
        panel->setSize({800, 400});
        return panel;
    }

    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(Transitions, PanelsSlideInFromAboveTheScreenAndBack) {
    const Object panel = makePanel();
    // Two panels move here, yet the count ends at 1.
    TransformEffect::slideDown({makePanel(), panel}).OnComplete(panel, count);
    EXPECT_EQ(panel->localPosition().y, 1300);
    wait(0.35);
    EXPECT_EQ(panel->localPosition().y, 0);
    EXPECT_EQ(completions, 1);

    TransformEffect::slideUpForCanvasMatchedWidth({panel});
    // An effect without panels never reports completion, so the count is still 1 after the wait.
    TransformEffect::slideUp({}).OnComplete(panel, count);
    wait(0.35);
    EXPECT_EQ(panel->localPosition().y, 1260);
    EXPECT_EQ(completions, 1);
}

TEST_F(Transitions, APanelLeavesATallScreenAltogether) {
    // The engine is replaced before the panel is made, because the panel has to belong to the new,
    // taller screen.
    engine.emplace(EngineOptions{dataDir(), {1080, 2400}});
    const Object panel = makePanel();
    TransformEffect::slideUp({panel});
    wait(0.35);
    // The top of a screen 2400 high is at 1200. The panel's lower edge ends there, so nothing of
    // it stays visible.
    EXPECT_NEAR(panel->worldRect().min.y, 1200, 0.01);
}

TEST_F(Transitions, AZoomReturnsToThePanelsOwnScaleAndOpacity) {
    const Object panel = makePanel();
    panel->setLocalScale(2);
    const auto group = panel->add<CanvasGroup>(0.5F);
    TransformEffect::zoomAndFadeIn({panel});
    // The zoom starts at a fifth of the panel's own scale, 2 * 0.2 = 0.4, and fully transparent.
    // It must end at 2 and 0.5, not at 1 and 1.
    EXPECT_EQ(Vec2(group->alpha, panel->localScale().x), Vec2(0, 0.4F));
    wait(0.35);
    EXPECT_EQ(Vec2(group->alpha, panel->localScale().x), Vec2(0.5F, 2));
}

TEST_F(Transitions, StaggeredObjectsAppearInTurnAndReportOnce) {
    const std::vector rows{makePanel(), makePanel(), makePanel()};
    for (const Object row : rows) {
        row->setLocalX(10);
        row->setActive(false);
    }
    TweenUtils::moveObjects(Owner::game(), rows, 500, Ease::Linear, true, count);
    wait(0.2);
    EXPECT_TRUE(rows[1]->activeSelf());
    EXPECT_FALSE(rows[2]->activeSelf());
    // The third row is still inactive but already stands at its starting place, 10 + 500 = 510, so
    // it does not flash at its target when it appears.
    EXPECT_EQ(rows[2]->localPosition().x, 510);
    wait(0.35);
    // At 0.55 s the last row is still moving, and by 0.65 s the whole group has reported once.
    EXPECT_EQ(completions, 0);
    wait(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rows[2]->localPosition().x, 10);
}

}  // namespace
}  // namespace vrillo
