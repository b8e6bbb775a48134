/*
 * Carries a shop screen through its entrance, its exit, and a try-out with the return from it. The
 * derived class supplies the effects, while the code here decides when they run and does the
 * follow-up work, such as unloading the shop or loading the run, in their completion callbacks.
 * The lines gathered by `addLine` and `addGridLines` are what `lowerLines` drops out of view and
 * `moveInLines` raises again.
 */
#include "economy/shops/shop_general.h"

#include <algorithm>

#include "core/app/game_system.h"
#include "core/sound/sound_manager.h"
#include "core/util/device.h"
#include "economy/shops/dialog_confirm_buy.h"
#include "economy/shops/shop_scenes.h"
#include "economy/songs/song_preview.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/visuals/sky/gradient_controller.h"

namespace vrillo {
namespace {

constexpr float LINE_STAGGER = 0.1F;
/// The scroll position at which the top gradient is at its deepest.
constexpr float FULL_SHADE_DISTANCE = 250;
constexpr float SKY_SECONDS = 1;

}  // namespace

Handle<ShopGeneral> ShopGeneral::current() {
    return findComponent<ShopGeneral>();
}

void ShopGeneral::onEnable() {
    BackPressHandler::addListener(this);
}

void ShopGeneral::onDisable() {
    BackPressHandler::removeListener(this);
}

bool ShopGeneral::onBackPress() {
    goback();
    // It stays on the stack until it has gone, so that a second press does not reach the song book.
    return false;
}

void ShopGeneral::appear() {
    if (const auto songbook = SongbookStage::current()) songbook->hideDiamondCounter();
    // The order matters: the layout must be settled before the two resting positions are read, and
    // they must be read before `setupAppearanceValues` moves things away, or the entrance would
    // end in the wrong place.
    rebuildLayout(object());
    buttonBackPosXIn_ = buttonBack->localPosition().x;
    listviewPosYIn_ = listview->object()->localPosition().y;
    setupAppearanceValues();
    startAppearanceEffect({});
}

void ShopGeneral::goback() {
    // `beginLeaving` turns input off, so a second tap or back press during the exit does not start
    // another one.
    if (!isInteractable(object())) return;
    SongPreview::stop();
    SoundManager::playSoundOnClick();
    startDisappearanceEffect([this] {
        Scenes::unloadSceneOf(object());
        SongbookStage::handBack();
    });
}

void ShopGeneral::tryBall(BallData& ball) {
    if (!isInteractable(object()) || findComponent<GameManager>()) return;
    SoundManager::playSoundOnClick();
    GameManager::testBall() = true;
    GameManager::testBallID() = ball.id;
    // Without a song the run is endless.
    GameManager::songData() = nullptr;
    // This and the run's settings are in place before the exit starts, because its end loads the
    // run.
    DialogConfirmBuy::ballData() = &ball;
    startDisappearanceEffectOnTryBall([] { Scenes::loadAdditive(GameSystem::runSceneName()); });
}

void ShopGeneral::returnFromTryOut() {
    if (const auto sky = GradientController::instance()) sky->switchToColorOutGame(SKY_SECONDS);
    // Input has been off since `beginLeaving`, and comes back only when the entrance is over, just
    // before the offer opens.
    appearFromInGame([this] {
        setTakesInput(true);
        ShowDialogConfirmBuy();
    });
}

void ShopGeneral::ShowDialogConfirmBuy() {
    Scenes::loadAdditive(ShopScenes::CONFIRM_BUY);
}

void ShopGeneral::onScrollListener(float position) {
    // A position of 125 gives 0.5, 400 gives 1, and a list pulled below 0 gives 0.
    topGradientAlpha_ = std::clamp(position / FULL_SHADE_DISTANCE, 0.0F, 1.0F);
    topGradient->alpha = topGradientAlpha_;
}

void ShopGeneral::fadeTopGradient(bool shown) {
    // Fading out leaves `topGradientAlpha_` as it was, so fading in returns to the depth that fits
    // the scroll position.
    tween().fade(topGradient, shown ? topGradientAlpha_ : 0, BAR_SECONDS);
}

void ShopGeneral::setTakesInput(bool takes) {
    sibling<CanvasGroup>()->interactable = takes;
}

void ShopGeneral::beginLeaving() {
    setTakesInput(false);
    listview->stop();
    Tweens::killOn(topBar);
    Tweens::killOn(buttonBack);
    fadeTopGradient(false);
}

void ShopGeneral::addLine(Object row) {
    translateObjects_.push_back({row->child(0)});
}

void ShopGeneral::addGridLines(Object grid) {
    for (int i = 0; i < grid->childCount(); ++i) {
        // With two columns, children 0 and 1 share a line and 2 and 3 the next. Five balls make
        // three lines, the last with one piece.
        if (i % ShopScenes::BALL_COLUMNS == 0) translateObjects_.emplace_back();
        translateObjects_.back().push_back(grid->child(i)->child(0));
    }
}

void ShopGeneral::lowerLines() {
    for (const auto& line : translateObjects_) {
        for (const Object piece : line) piece->setLocalY(-Device::get().expandedHeight);
    }
}

// Pieces of a line share a delay and each line starts 0.1 seconds after the one before, so the
// third starts at 0.2 and rests at 0.55. With no lines the result is an empty `Tween`.
Tween ShopGeneral::moveInLines() {
    Tween last;
    float delay = 0;
    for (const auto& line : translateObjects_) {
        for (const Object piece : line) last = tween().moveY(piece, 0, LIST_SECONDS).delay(delay);
        delay += LINE_STAGGER;
    }
    return last;
}

}  // namespace vrillo
