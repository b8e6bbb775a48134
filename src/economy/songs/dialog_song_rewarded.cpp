/*
 * A prize dialog with the unlocked song's row at its foot, which is also a song stage. When a run
 * starts from that row, the dialog closes itself and hands the exit on to the stage beneath it.
 */
#include "economy/songs/dialog_song_rewarded.h"

#include "core/ui/kit/kit.h"
#include "economy/rewards/reward_art.h"
#include "economy/songs/song_preview.h"
#include "economy/songs/song_row_scene.h"

namespace vrillo {

void DialogSongRewarded::setData(SongRef songData) const {
    songHolder->setSongData(std::move(songData));
}

void DialogSongRewarded::startDisappearanceEffect(Action onComplete) {
    auto stages = findComponents<SongStage>();
    // The search finds this dialog too. Left in the list, it could be picked as the last stage and
    // call itself without end.
    std::erase_if(stages, [this](const auto& stage) { return &*stage == this; });
    // With no stage beneath, the action waits for the dialog's own closing; otherwise it goes to
    // that stage alone, so that it runs once.
    if (stages.empty()) return closeDialog(std::move(onComplete));
    closeDialog();
    stages.back()->startDisappearanceEffect(std::move(onComplete));
}

void DialogSongRewarded::removeSelf() {
    // A preview started from the row must not play on after the dialog has gone.
    SongPreview::stop();
    Dialog::removeSelf();
}

void buildSongRewardedScene(Object root) {
    const auto dialog = Kit::dialog(root, "SongRewarded", 900, 1020)->add<DialogSongRewarded>();
    dialog->openingSound = Sound::Unlock;
    const Object panel = dialog->panel();

    const Object prize = panel->addChild("Prize", Place::centre(Vec2(300), {0, 50}));
    RewardArt::lightRays(prize, Palette::PINK, Place::centre(Vec2(640)));
    const Object record = Kit::record(prize, "Record", Palette::PINK, Place::centre(Vec2(320)));
    Kit::icon(record, "Icon", "unlock", Place::centre(Vec2(92)));
    RewardArt::hover(record);
    RewardArt::confetti(prize, Place::centre(Vec2(120)));

    Kit::dialogTitle(panel, "song_unlocked"_phrase);
    Kit::onTap(Kit::closeButton(panel), dialog, &Dialog::onClickButtonClose);
    dialog->songHolder = addSongRow(panel, Place::bottom(SongRowMetrics::HEIGHT, 48, 32));
}

}  // namespace vrillo
