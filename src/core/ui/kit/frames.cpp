/*
 * Assembles the larger parts of a scene from the kit's pieces and controls: screens, dialogs,
 * headers, counters, lists and rows. Screens and dialogs come from one canvas helper and differ in
 * their ground, while lists and grids share a scroll view and differ in their layout. Counters
 * start as a `Kit::amount` row, whose layout `counter` and then `addPlus` adjust, so `addPlus`
 * needs an object that has that layout.
 */
#include "core/ui/kit/frames.h"

#include "core/ui/kit/place.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "core/ui/widgets/star_ui_director.h"
#include "engine/ui/canvas.h"

namespace vrillo {
namespace {

constexpr Vec2 COUNTER_SIZE{190, Metrics::TOUCH};
constexpr float COUNTER_MAX_WIDTH = 330;

Object canvas(Object root, std::string name, Color ground) {
    const Object object = root->addChild(std::move(name));
    object->add<Canvas>(DrawOrder::SCREEN);
    // A screen passes a clear colour, so there the image shows nothing and serves to keep taps
    // from what lies beneath.
    object->add<Image>(ground);
    return object;
}

Handle<ScrollView> scrollView(Object parent, std::string name, const Placement& place) {
    const auto view = parent->addChild(std::move(name), place)->add<ScrollView>();
    // The content takes its height from its children, so rows can be added at any time after the
    // view is made.
    view->content()->add<SizeFitter>(Fit::Height);
    return view;
}

}  // namespace

Object Kit::screen(Object root, std::string name) {
    return canvas(root, std::move(name), CLEAR);
}

Kit::Header Kit::header(Object screen, const Caption& title) {
    // The arrow ends at 84 + 60 = 144, but equal room on both sides keeps the title centred on the
    // bar.
    constexpr float SIDE_ROOM = 300;
    const Object bar = screen->addChild("Header", Place::top(Metrics::HEADER_HEIGHT));
    return {bar, iconButton(bar, "Back", ButtonKind::Plain, "back", Place::around(Align::Left, {84, 0}, Vec2(120))),
            label(bar, "Title", title, Type::TITLE, Place::line(Metrics::TOUCH, 0, SIDE_ROOM, SIDE_ROOM))};
}

Object Kit::counter(Object parent, std::string name, std::string_view drawing, Align corner) {
    // Any corner but the top left counts as a right one. The y is (88 - 196) / 2 = -54, which puts
    // the pill's middle 98 below the top, level with the middle of a header.
    const Vec2 offset(corner == Align::TopLeft ? Metrics::MARGIN : -Metrics::MARGIN,
                      (COUNTER_SIZE.y - Metrics::HEADER_HEIGHT) / 2);
    // `amount` returns the text, so the pill is reached as its parent.
    const Object pill =
        amount(parent, std::move(name), drawing, Type::ROW.left(), Place::at(corner, offset, COUNTER_SIZE))
            ->object()
            ->parent();
    pill->add<Shape>(Surface::PILL)->blocksPointer = false;
    pill->get<HorizontalLayout>()->padding = {.left = 20, .right = 32};
    // The pill is pinned by its own corner, so it grows from 190 up to 330 towards the middle of
    // the screen. Its height stays the same.
    pill->add<SizeFitter>(Fit::Width, SizeLimits{COUNTER_SIZE, {COUNTER_MAX_WIDTH, COUNTER_SIZE.y}});
    return pill;
}

Object Kit::diamondCounter(Object parent, Align corner) {
    const Object pill = counter(parent, "Diamonds", "diamond", corner);
    pill->add<DiamondUIDirector>();
    return pill;
}

Object Kit::starCounter(Object parent, Align corner) {
    const Object pill = counter(parent, "Stars", "star", corner);
    pill->add<StarUIDirector>();
    return pill;
}

Handle<Button> Kit::addPlus(Object counter) {
    // The plus is 60 high in a pill of 88, so 14 at the right matches the space above and below
    // it.
    counter->get<HorizontalLayout>()->padding.right = 14;
    const Object plus = shape(counter, "BuyMore", Surface::ADVERT, Place::sized(60, 60))->object();
    icon(plus, "Plus", "plus", Place::centre(Vec2(46)), Palette::NIGHT);
    return counter->add<Button>();
}

Object Kit::dialog(Object root, std::string name, float height, float width) {
    // The backdrop is returned, whereas `dialogTitle` and `closeButton` expect its child "Panel".
    const Object backdrop = canvas(root, std::move(name), Palette::BACKDROP);
    shape(backdrop, "Panel", Surface::PANEL, Place::centre({width, height}));
    return backdrop;
}

Handle<Text> Kit::dialogTitle(Object panel, const Caption& title) {
    // The title takes 36 to 156 of the band of 180. The cross reaches 120 in from the right edge,
    // so side margins of 124 clear it and keep the title centred.
    return label(panel, "Title", title, Type::TITLE.wrapped(), Place::top(Metrics::DIALOG_TITLE_HEIGHT - 60, 36, 124));
}

Handle<PillButton> Kit::closeButton(Object panel) {
    const auto cross =
        iconButton(panel, "Close", ButtonKind::Plain, "close", Place::around(Align::TopRight, Vec2(-72), Vec2(96)));
    // This colour is set past the button's own tinting, so a later `setKind` or `setIcon` replaces
    // it.
    cross->icon->color = Palette::QUIET;
    return cross;
}

Handle<ScrollView> Kit::list(Object parent, std::string name, const Placement& place, Padding padding) {
    const auto view = scrollView(parent, std::move(name), place);
    view->content()->add<VerticalLayout>(
        LayoutStyle{.spacing = Metrics::GAP, .padding = padding, .align = Align::Top, .stretch = true});
    return view;
}

Handle<ScrollView> Kit::grid(Object parent, std::string name, const Placement& place, int columns, float cellHeight) {
    const auto view = scrollView(parent, std::move(name), place);
    view->content()->add<GridLayout>(GridStyle{.columns = columns,
                                               .cellSize = {0, cellHeight},
                                               .spacing = Vec2(24),
                                               .padding = {Metrics::MARGIN, Metrics::MARGIN, 4, Metrics::MARGIN}});
    return view;
}

Object Kit::evenRow(Object parent, std::string name, const Placement& place, float spacing) {
    const Object row = parent->addChild(std::move(name), place);
    row->add<HorizontalLayout>(LayoutStyle{.spacing = spacing, .expand = true});
    return row;
}

}  // namespace vrillo
