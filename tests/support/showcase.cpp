/*
 * Builds a demo scene under a given root: a sky and a ball course, then a screen with a list of
 * song rows, and a dialog. The dialog is made and filled before the rows, because their buttons
 * capture its handle. It starts inactive; a tap on a row's button activates it, and its close,
 * claim and double buttons deactivate it again. The dialog's active flag is the only state that
 * the parts share.
 */
#include "support/showcase.h"

#include <array>

#include "core/sound/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "support/showcase_course.h"

namespace vrillo {
namespace {

// Makes a click set the active flag of `dialog` to `shows`: true for the rows of the list, false
// for the buttons inside the dialog. Both are captured by value, since the click comes after this
// call has returned.
void connect(Handle<Button> button, Object dialog, bool shows) {
    button->onClick.connect(dialog, [dialog, shows] {
        SoundManager::playSoundOnClick();
        dialog->setActive(shows);
    });
}

// Varies the rows by remainders of `index`: five label colours, three button kinds and 0 to 3
// stars. Row 4 gets GREEN, Slate with "UNLOCK" and no stars. As 5, 3 and 4 share no factor, a
// combination first comes back after 60 rows.
void addRow(Object list, int index, Object dialog) {
    constexpr std::array LABELS{Palette::CYAN, Palette::PINK, Palette::GOLD, Palette::VIOLET, Palette::GREEN};
    // Picked by the same remainder as CAPTIONS, so both arrays must keep the same length and order
    // for Advert to go with "WATCH".
    constexpr std::array KINDS{ButtonKind::Main, ButtonKind::Slate, ButtonKind::Advert};
    constexpr std::array CAPTIONS{"PLAY", "UNLOCK", "WATCH"};

    const Object row = Kit::card(list, fmt::format("Row {}", index), Place::sized(0, 170));
    const Object record =
        Kit::record(row, "Record", LABELS[index % LABELS.size()], Place::around(Align::Left, {94, 0}, Vec2(118)));
    Kit::icon(record, "Icon", "play", Place::centre(Vec2(34)), Palette::NIGHT);
    // Titles count from 1 but object names from 0: "Row 0" reads "Song number 1".
    Kit::label(row, "Title", fmt::format("Song number {}", index + 1), Type::ROW.left(), Place::line(60, 30, 180, 280));
    Kit::showStars(Kit::starRow(row, "Stars", Place::at(Align::Left, {180, -32}, {148, 44})), index % 4);
    Kit::label(row, "Best", "1067", Type::DETAIL.left(), Place::line(44, -32, 350, 280));
    const Placement right = Place::at(Align::Right, {-34, 0}, {220, 96});
    connect(Kit::button(row, "Play", KINDS[index % KINDS.size()], CAPTIONS[index % CAPTIONS.size()], right), dialog,
            true);
}

void fillDialog(Object dialog) {
    // Needs a dialog whose first child is its panel; all that follows is hung from that child.
    const Object panel = dialog->child(0);
    Kit::dialogTitle(panel, "Daily reward");
    connect(Kit::closeButton(panel), dialog, false);

    const Object days =
        Kit::evenRow(panel, "Days", Place::top(230, Metrics::DIALOG_TITLE_HEIGHT, Metrics::DIALOG_PADDING));
    for (int day = 1; day <= 3; ++day) {
        // Day 2 alone gets the chosen surface; the amounts come out as 10, 20 and 30.
        const Object cell =
            Kit::shape(days, "Day", day == 2 ? Surface::CHOSEN : Surface::WELL, Place::sized(0, 230))->object();
        Kit::label(cell, "Name", fmt::format("Day {}", day), Type::DETAIL, Place::top(80));
        Kit::amount(cell, "Amount", "diamond", Type::TITLE, Place::bottom(170))->setText(fmt::to_string(day * 10));
    }
    Kit::badge(panel, "Badge", "NEW RECORD", Palette::GOLD, Place::at(Align::Top, {0, -440}, {0, 68}));
    Kit::progressBar(panel, "Progress", Place::top(20, 550, Metrics::DIALOG_PADDING))->fillAmount = 0.6F;
    Kit::toggle(panel, "Switch", Place::at(Align::TopLeft, {48, -610}, {150, 88}));
    Kit::slider(panel, "Slider", {}, Place::at(Align::TopLeft, {260, -610}, {260, 88}))->setValue(0.7F);
    Kit::dropdown(panel, "Language", {"English", "Русский", "Tiếng Việt"},
                  Place::at(Align::TopRight, {-48, -610}, {320, 88}));

    const Object buttons =
        Kit::evenRow(panel, "Buttons", Place::bottom(Metrics::BUTTON_HEIGHT, 56, Metrics::DIALOG_PADDING));
    const Placement cell = Place::sized(0, Metrics::BUTTON_HEIGHT);
    connect(Kit::button(buttons, "Claim", ButtonKind::Main, "Claim", cell), dialog, false);
    connect(Kit::button(buttons, "Double", ButtonKind::Advert, "Claim x2", cell, "video"), dialog, false);
}

}  // namespace

void buildShowcase(Object root) {
    buildShowcaseOfRows(root, SHOWCASE_ROWS);
}

// With zero rows or fewer the list stays empty and all else is still built.
void buildShowcaseOfRows(Object root, int rows) {
    const Object sky = root->addChild("Sky");
    sky->add<Canvas>(DrawOrder::SKY);
    sky->add<Shape>(ShapeStyle{.color = Palette::SKY_TOP, .gradient = Gradient{Palette::SKY_BOTTOM, Towards::Down}});
    addShowcaseCourse(root);

    const Object screen = Kit::screen(root, "Screen");
    const Object dialog = Kit::dialog(root, "Dialog", 930);
    fillDialog(dialog);
    dialog->setActive(false);

    Kit::header(screen, "Showcase");
    Kit::addPlus(Kit::counter(screen, "Diamonds", "diamond", Align::TopRight));
    const auto list = Kit::list(screen, "Songs", Place::bottom(600));
    for (int i = 0; i < rows; ++i) addRow(list->content(), i, dialog);
}

}  // namespace vrillo
