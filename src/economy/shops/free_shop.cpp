/*
 * Fills the free shop's list and moves the screen in and out. `onStart` adds the rows first, then
 * gathers them into lines, and only then calls `appear`, which needs both. `setDisappeared` is the
 * starting pose for the entrance, used before the first one and again after the shop has left for
 * a try-out.
 */
#include "economy/shops/free_shop.h"

#include <utility>

#include "core/app/game_system.h"
#include "core/util/device.h"
#include "economy/shops/item_ball_single_script.h"
#include "economy/songs/song_row_scene.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/ball/ball_helper.h"
#include "music/catalogue/song_data.h"

namespace vrillo {
namespace {

constexpr float BACK_BUTTON_TRAVEL = 400;

}  // namespace

void FreeShop::onStart() {
    addItemBalls();
    addItemSongs();
    addTranslateObjects();
    appear();
}

void FreeShop::addItemBalls() {
    for (BallData* ball : BallHelper::getListBallData()) {
        if (ball->diamondSpent == 0 && ball->id != BallHelper::DEFAULT_BALL_ID)
            addBallRow(gridviewBall)->setData(*ball);
    }
}

void FreeShop::addItemSongs() {
    // The heading is built at index 0, so the songs go to 1, 2 and so on, which keeps them in
    // catalogue order and ahead of the balls' heading and grid.
    int place = itemCategorySong->siblingIndex();
    for (const SongRef& song : SongData::songList()) {
        if (song->type != SongData::TYPE_ADS) continue;
        itemCategorySong->setActive(true);
        const auto row = addSongRow(listview->content());
        row->object()->setSiblingIndex(++place);
        row->setSongData(song);
    }
}

void FreeShop::addTranslateObjects() {
    // List order becomes the order of the slide. A heading that is still hidden is passed over, so
    // it costs no delay.
    for (const Object row : listview->content()->children()) {
        if (row == gridviewBall) {
            addGridLines(row);
        } else if (row->activeSelf()) {
            addLine(row);
        }
    }
}

void FreeShop::setDisappeared() {
    lowerLines();
    listview->object()->setLocalY(listviewPosYIn_);
    buttonBack->setLocalX(buttonBackPosXIn_ - BACK_BUTTON_TRAVEL);
    topBar->alpha = 0;
}

void FreeShop::startAppearanceEffect(Action onComplete) {
    GameSystem::currentScene() = "FreeShop";
    tween().moveX(buttonBack, buttonBackPosXIn_, BAR_SECONDS).onComplete(std::move(onComplete));
    tween().fade(topBar, 1, BAR_SECONDS);
    fadeTopGradient(true);
    moveInLines();
}

void FreeShop::startDisappearanceEffect(Action onComplete) {
    // Has to come before the new tweens, because it kills those on the back button and the top
    // bar.
    beginLeaving();
    tween().moveX(buttonBack, buttonBackPosXIn_ - BACK_BUTTON_TRAVEL, BAR_SECONDS).ease(Ease::InQuad);
    tween().fade(topBar, 0, BAR_SECONDS);
    tween()
        .moveY(listview->object(), listviewPosYIn_ - Device::get().expandedHeight, LIST_SECONDS)
        .ease(Ease::InQuad)
        .onComplete(std::move(onComplete));
}

void FreeShop::startDisappearanceEffectOnTryBall(Action onComplete) {
    startDisappearanceEffect([this, onComplete = std::move(onComplete)] {
        callIfSet(onComplete);
        // The exit moved the whole list, while the entrance moves only the lines within it.
        // Without this reset the list would still be out of place on return.
        setDisappeared();
    });
}

}  // namespace vrillo
