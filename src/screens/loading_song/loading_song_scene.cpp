/*
 * Builds the dialog shown while a song is prepared: a turning record, the title, a progress bar
 * with its percentage, and a cancel button. The texts and the bar are handed to `LoadingProgress`,
 * which updates them later.
 */
#include "core/ui/animations/motions.h"
#include "core/ui/kit/kit.h"
#include "screens/loading_song/loading_progress.h"

namespace vrillo {
namespace {

constexpr float PANEL_HEIGHT = 860;
constexpr float SIDE = Metrics::DIALOG_PADDING;
/// Degrees a second: 33 turns a minute, clockwise.
constexpr float RECORD_SPEED = -200;

void addTurningRecord(Object panel) {
    // Glow and record share this centre, so the glow reaches (460 - 300) / 2 = 80 beyond the
    // record on every side.
    const Vec2 centre(0, -220);
    Kit::glow(panel, "Glow", Palette::VIOLET.withAlpha(0.7F), Place::around(Align::Top, centre, Vec2(460)));
    const Object record = Kit::record(panel, "Record", Palette::PINK, Place::around(Align::Top, centre, Vec2(300)));
    // The note is a child of the record and therefore turns with it, while the glow stays still.
    Kit::icon(record, "Note", "music", Place::centre(Vec2(84)));
    record->add<AutoRotate>(Vec3(0, 0, RECORD_SPEED));
}

}  // namespace

void buildLoadingSongScene(Object root) {
    const auto dialog = Kit::dialog(root, "LoadingSong", PANEL_HEIGHT)->add<LoadingProgress>();
    const Object panel = dialog->panel();
    addTurningRecord(panel);
    dialog->songTitle = Kit::label(panel, "SongTitle", {}, Type::TITLE, Place::top(90, 405, SIDE));

    Kit::label(panel, "Status", "preparing_song"_phrase, Type::DETAIL.left(), Place::line(56, -120, SIDE, 220));
    dialog->text = Kit::label(panel, "Percent", {}, Type::ROW.right(), Place::line(56, -120, 720, SIDE));
    dialog->fill = Kit::progressBar(panel, "Progress", Place::line(32, -176, SIDE, SIDE));
    // Writes to both `text` and `fill`, so it has to come after they are set. The dialog then
    // opens with an empty bar and "0%".
    dialog->setProgress(0);

    const auto cancel = Kit::button(panel, "Cancel", ButtonKind::Slate, "cancel"_phrase,
                                    Place::at(Align::Bottom, {0, SIDE}, {420, Metrics::BUTTON_HEIGHT}));
    Kit::onTap(cancel, dialog, &LoadingProgress::onClickCancelButton);
}

}  // namespace vrillo
