#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace vrillo {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AColumnFollowsItsActiveChildren) {
    const Object column = box(canvas, {400, 0});
    column->add<VerticalLayout>(LayoutStyle{.spacing = 10, .padding = Padding::all(20), .stretch = true});
    column->add<SizeFitter>(Fit::Height);
    const Object first = box(column, {0, 100});
    const Object second = box(column, {0, 50});
    const Object badge = box(column, {30, 30}, {7, 7});
    badge->add<LayoutElement>(LayoutRule{.ignore = true});
    step();
    EXPECT_EQ(column->height(), 200);
    EXPECT_EQ(first->worldRect(), (Rect{{-180, -20}, {180, 80}}));
    EXPECT_EQ(second->worldRect(), (Rect{{-180, -80}, {180, -30}}));
    EXPECT_EQ(centreOf(badge), Vec2(7, 7));

    second->setSiblingIndex(0);
    step();
    EXPECT_EQ(centreOf(second).y, 55);
    first->setActive(false);
    step();
    EXPECT_EQ(column->height(), 90);
    second->destroy();
    step();
    EXPECT_EQ(column->height(), 40);
}

TEST_F(LayoutTest, FlexibleChildrenShareWhatIsLeftOfAResizedParent) {
    const Object panel = box(canvas, {500, 100});
    const Object row = panel->addChild("Row", {Vec2(0), Vec2(1)});
    row->add<HorizontalLayout>();
    box(row, {100, 50});
    const Object one = box(row, {0, 50})->add<LayoutElement>(LayoutRule{.flexible = 1})->object();
    const Object three = box(row, {0, 50})->add<LayoutElement>(LayoutRule{.flexible = 3})->object();
    step();
    EXPECT_EQ(one->width(), 100);
    panel->setWidth(900);
    step();
    EXPECT_EQ(three->worldRect(), (Rect{{-150, -25}, {450, 25}}));
}

TEST_F(LayoutTest, AMovedChildStaysMovedUntilARebuild) {
    const Object column = box(canvas, {400, 400});
    column->add<VerticalLayout>(LayoutStyle{.align = Align::Top});
    const Object row = box(column, {400, 100});
    const auto label = box(row, {300, 50})->add<Text>("Before");
    step();
    row->setLocalX(1080);
    label->setText("After");
    box(column, {400, 100});
    step();
    EXPECT_EQ(centreOf(row), Vec2(1080, 150));
    rebuildLayout(column);
    EXPECT_EQ(centreOf(row), Vec2(0, 150));
}

TEST_F(LayoutTest, APillGrowsWithItsTextUpToItsLimit) {
    const Object pill = box(canvas, {0, 80});
    pill->add<HorizontalLayout>(LayoutStyle{.spacing = 10, .padding = Padding::sides(20)});
    pill->add<SizeFitter>(Fit::Width, SizeLimits{.max = {300, 80}});
    box(pill, {50, 50});
    const auto count = box(pill, {0, 60})->add<Text>("7");
    step();
    EXPECT_NEAR(pill->width(), 100 + count->preferredSize().x, 0.01);

    count->setText("123456789");
    step();
    EXPECT_EQ(pill->width(), 300);
    EXPECT_NEAR(count->object()->worldRect().max.x, 130, 0.01);
    EXPECT_LT(count->fittedSize(), 44);
    EXPECT_FALSE(count->wasCut());
}

TEST_F(LayoutTest, AWrappedTextGetsItsHeightFromTheWidthItIsGiven) {
    const Object column = box(canvas, {300, 0});
    column->add<VerticalLayout>(LayoutStyle{.stretch = true});
    const auto fitter = column->add<SizeFitter>(Fit::Height);
    const auto body = column->addChild("Body")->add<Text>("Wonderful wonderful wonderful", TextStyle{.wrap = true});
    rebuildLayout(column);
    EXPECT_NEAR(column->height(), 3 * 44 * 1.2, 0.01);

    fitter->setEnabled(false);
    body->setText("Short");
    step();
    EXPECT_NEAR(column->height(), 3 * 44 * 1.2, 0.01);
}

TEST_F(LayoutTest, AGridFillsRowByRow) {
    const Object grid = box(canvas, {420, 0});
    grid->add<GridLayout>(GridStyle{.columns = 2, .cellSize = {0, 100}, .spacing = {20, 10}});
    grid->add<SizeFitter>(Fit::Height);
    for (int i = 0; i < 3; ++i) grid->addChild("Cell");
    step();
    EXPECT_EQ(grid->child(1)->worldRect(), (Rect{{10, 5}, {210, 105}}));
    EXPECT_EQ(grid->child(2)->worldRect(), (Rect{{-210, -105}, {-10, -5}}));
}

TEST_F(LayoutTest, ATextShrinksBeforeItIsCut) {
    const auto text = box(canvas, {300, 60})->add<Text>("Short", TextStyle{.size = 40, .minSize = 20});
    EXPECT_EQ(text->fittedSize(), 40);

    text->setText("A rather longer label");
    const float exact = 40 * 300 / text->preferredSize().x;
    EXPECT_NEAR(text->fittedSize(), exact - 0.3, 0.4);
    EXPECT_FALSE(text->wasCut());

    text->setText("Очень длинная подпись, которой здесь никак не хватит места");
    EXPECT_EQ(text->fittedSize(), 20);
    EXPECT_TRUE(text->wasCut());
    text->object()->setWidth(0);
    EXPECT_FALSE(text->wasCut());
}

}  // namespace
}  // namespace vrillo
