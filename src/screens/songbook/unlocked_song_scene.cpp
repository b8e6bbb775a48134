/*
 * Builds and runs the popup that lists new songs. The dialog is built with room for one row;
 * setSongData adds the rows and makes the panel taller. It can close in two ways: dismissed, it
 * calls onDismiss, while a row that starts a run passes its own action to closeDialog, and the
 * popups still waiting are dropped. The current scene's name follows the popup as it opens and is
 * removed.
 */
#include "screens/songbook/unlocked_song_scene.h"

#include <algorithm>
#include <utility>

#include "core/app/game_system.h"
#include "core/dialogs/popup_queue.h"
#include "core/ui/animations/motions.h"
#include "core/ui/kit/kit.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/songs/song_preview.h"
#include "economy/songs/song_row_scene.h"
#include "economy/songs/song_stage.h"

namespace vrillo {
namespace {

constexpr float ROW_PITCH = SongRowMetrics::HEIGHT + Metrics::GAP;
constexpr float LIST_TOP = 270;
constexpr float LIST_BOTTOM = 36;
constexpr float PREVIEW_AFTER_SECONDS = 0.5F;

void addEmblem(Object panel) {
    const Object emblem = panel->addChild("Emblem", Place::around(Align::Top, Vec2(0), Vec2(220)));
    Kit::glow(emblem, "Glow", Palette::PINK.withAlpha(0.6F), Place::centre(Vec2(560)));
    const auto burst = Kit::icon(emblem, "Burst", "burst", Place::centre(Vec2(270)), Palette::GOLD);
    burst->object()->add<AutoRotate>(Vec3(0, 0, -20));
    Kit::shape(emblem, "Disc", Surface::MAIN, Place::centre(Vec2(184)));
    Kit::icon(emblem, "Icon", "music", Place::centre(Vec2(110)));
    // The first two numbers are the spark's offset from the centre, the third its size. The size
    // also sets the pace below: 64 takes 0.8 seconds for a swing and 40 takes 0.5, so the sparks
    // twinkle out of step.
    for (const Vec3 spark : {Vec3(-220, 70, 64), Vec3(-290, -50, 40), Vec3(210, 90, 48), Vec3(260, -40, 60)}) {
        const Object star =
            Kit::icon(emblem, "Spark", "sparkle", Place::centre(Vec2(spark.z), Vec2(spark)), Palette::GOLD)->object();
        Tweener(star).scale(star, 0.5F, spark.z / 80).loops(Tween::FOREVER, Loop::Yoyo);
    }
}

}  // namespace

void UnlockedSongScene::setSongData(const std::vector<SongRef>& songs) {
    for (const SongRef& song : songs) {
        // Rows are added to those already in the list, so this is meant to be called once for a
        // popup.
        const auto row =
            listview->content()->addChild("Song", Place::sized(0, SongRowMetrics::HEIGHT))->add<UnlockedSongHolder>();
        buildSongRow(row);
        row->setSongData(song);
        // Only the first song is previewed, and only if it is local. The conditions inside are
        // tested when the delay ends, as the player may have closed the popup or begun something
        // else by then.
        if (song == songs.front() && song->isLocalSong()) {
            tween().delay(PREVIEW_AFTER_SECONDS, [this, row] {
                if (!isClosing() && !SongbookStage::isBusy()) row->previewTheSong();
            });
        }
    }
    // The panel already has room for one row, so three songs add two pitches. The size becomes a
    // float before the subtraction: an empty list gives -1, raised to 0, where an unsigned size
    // would wrap around.
    const float furtherRows = std::max(static_cast<float>(songs.size()) - 1, 0.0F);
    setBackgroundHeight(std::min(panel()->height() + ROW_PITCH * furtherRows, maxDialogHeight));
}

void UnlockedSongScene::changeTitle() const {
    Kit::setCaption(title, "new_songs"_phrase);
}

void UnlockedSongScene::onStart() {
    Dialog::onStart();
    GameSystem::currentScene() = "PopupUnlockedSong";
}

void UnlockedSongScene::closeDialog(Action onComplete) {
    // The card's preview beneath is left alone.
    for (const auto& row : listview->content()->getAll<SongHolder>()) {
        if (row->isPreviewing) SongPreview::stop();
    }
    Dialog::closeDialog([this, onComplete = std::move(onComplete)] {
        // Without an action the popup was merely dismissed, and onDismiss is called. With one the
        // player is leaving, so the action runs and the queue is cleared, lest further popups open
        // over the run.
        if (!onComplete) return callIfSet(onDismiss);
        onComplete();
        PopupQueue::clear();
    });
}

void UnlockedSongScene::removeSelf() {
    GameSystem::currentScene() = "Songbook";
    Dialog::removeSelf();
}

void UnlockedSongHolder::leaveForRun(Action loadRun) {
    OstrelAnalytics::logEventAction("all_song_play_count", "song_title", songData->title);
    // The run is loaded after the popup has closed, as the action that closeDialog calls at its
    // end.
    object()->getInParents<UnlockedSongScene>()->closeDialog(
        [this, loadRun = std::move(loadRun)] { SongHolder::leaveForRun(loadRun); });
}

void buildUnlockedSongScene(Object root) {
    // The height is made up of the space above the list, one row with its gap, and the space
    // below.
    const Object dialog = Kit::dialog(root, "NewSongUnlocked", LIST_TOP + ROW_PITCH + LIST_BOTTOM, 1010);
    const auto popup = dialog->add<UnlockedSongScene>();
    popup->openingSound = Sound::Popup;
    const Object panel = popup->panel();
    panel->get<Shape>()->gradient = Gradient{Palette::SKY_TOP, Towards::Down};
    addEmblem(panel);
    popup->title = Kit::label(panel, "Title", "songs_unlocked"_phrase, Type::TITLE, Place::top(90, 156, 60));
    popup->listview = Kit::list(panel, "Songs", Place::fill({.top = LIST_TOP, .bottom = LIST_BOTTOM}),
                                Padding::sides(28, Metrics::GAP / 2));
    Kit::onTap(Kit::closeButton(panel), popup, &Dialog::onClickButtonClose);
}

}  // namespace vrillo
