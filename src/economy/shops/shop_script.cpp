/*
 * Lists what the shop sells and animates the screen in and out. onStart fills the grids first and
 * then calls appear. The remaining overrides move the same few parts, namely the top bar, the back
 * button and the list's content, so whatever an exit hides an entrance has to show again. A
 * try-out leaves the shop loaded with its content switched off, and appearFromInGame brings it
 * back.
 */
#include "economy/shops/shop_script.h"

#include <utility>

#include "core/app/game_system.h"
#include "core/settings/remote_config.h"
#include "core/sound/sound_manager.h"
#include "core/util/device.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/shops/item_ball_single_script.h"
#include "economy/store/diamond_store.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/ball/player.h"

namespace vrillo {
namespace {

constexpr const char* SCREEN_NAME = "Shop";
constexpr float CONTENT_FADE_SECONDS = 0.2F;
constexpr float BAR_FADE_DELAY = 0.2F;
/// In screen widths from the middle.
constexpr float BACK_BUTTON_OUT = -0.75F;
/// By then the try-out run has its ball.
constexpr float JUMP_SOUND_DELAY = 1;

/// A try-out is not judged; each jump makes a sound instead.
void soundTheJumps() {
    // With no player loaded at that moment nothing is set and the jumps stay silent.
    if (const auto player = findComponent<Player>()) {
        player->onJump = [](int /*side*/) { SoundManager::instance()->playClip(Sound::Jump); };
    }
}

}  // namespace

void ShopScript::onStart() {
    GameSystem::currentScene() = SCREEN_NAME;
    const bool newPricing = RemoteConfig::getInstance().getConfigNewPricing();
    // The new pricing has its own ball list and leaves the egg category and grid as the scene set
    // them.
    addItems(itemCategoryBall, gridViewItemBalls, newPricing ? BallHelper::ballListNewPrice() : BallHelper::ballList());
    if (!newPricing) addItems(itemCategoryEgg, gridViewItemEggs, BallHelper::eggList());
    appear();
}

void ShopScript::addItems(Object category, Object grid, std::span<BallData> balls) {
    category->setActive(true);
    grid->setActive(true);
    for (BallData& ball : balls) addBallRow(grid)->setData(ball);
    addLine(category);
    addGridLines(grid);
}

void ShopScript::setupAppearanceValues() {
    // A width of 1080 gives -810. Until this has run the field is 0, and an exit would slide the
    // button to the middle instead of off the screen.
    buttonBackPosXOut_ = Device::get().expandedWidth * BACK_BUTTON_OUT;
    topBar->alpha = 0;
    buttonBack->setLocalX(buttonBackPosXOut_);
    lowerLines();
}

void ShopScript::fadeInTopBar() {
    tween().fade(topBar, 1, BAR_SECONDS).onComplete([this] {
        tween().moveX(buttonBack, buttonBackPosXIn_, BAR_SECONDS);
    });
}

// The action waits for the lines alone; the bar and the back button run on their own and may still
// be moving.
void ShopScript::startAppearanceEffect(Action onComplete) {
    verticleGroup->alpha = 1;
    fadeInTopBar();
    moveInLines().onComplete(std::move(onComplete));
}

void ShopScript::startDisappearanceEffect(Action onComplete) {
    beginLeaving();
    tween().moveX(buttonBack, buttonBackPosXOut_, BAR_SECONDS);
    // The content is gone after 0.2 seconds, which is also this delay, so the caller's action runs
    // as the bar begins to fade.
    tween().fade(topBar, 0, BAR_SECONDS).delay(BAR_FADE_DELAY);
    tween().fade(verticleGroup, 0, CONTENT_FADE_SECONDS).onComplete(std::move(onComplete));
}

void ShopScript::startDisappearanceEffectOnTryBall(Action onComplete) {
    startDisappearanceEffect([this, onComplete = std::move(onComplete)] {
        verticleGroup->object()->setActive(false);
        callIfSet(onComplete);
    });
    // Counted from the start of the exit, not from the end of its fade.
    tween().delay(JUMP_SOUND_DELAY, soundTheJumps);
}

void ShopScript::appearFromInGame(Action onComplete) {
    GameSystem::currentScene() = SCREEN_NAME;
    fadeInTopBar();
    fadeTopGradient(true);
    verticleGroup->object()->setActive(true);
    verticleGroup->alpha = 1;
    // Starts one screen height below its resting place and slides up to it.
    listview->object()->setLocalY(listviewPosYIn_ - Device::get().expandedHeight);
    tween().moveY(listview->object(), listviewPosYIn_, LIST_SECONDS).onComplete(std::move(onComplete));
}

void ShopScript::onClickBuyMoreDiamond() {
    // A second tap while the store is open makes no sound and logs no event.
    if (DiamondStore::isOpen()) return;
    SoundManager::playSoundOnClick();
    OstrelAnalytics::logEventActionLabel("diamond_shop_open", "location", SCREEN_NAME, "item", "diamond");
    DiamondStore::open();
}

}  // namespace vrillo
