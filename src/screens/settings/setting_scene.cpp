/*
 * Runs the settings screen as a chain of tweens guarded by a state. On start everything is put out
 * of sight, then the background fades in, the panel grows and the rows fly in; closing plays this
 * backwards in spirit, with the rows leaving to the left. The credits take the place of the rows
 * within the same panel. Each transition sets the state to Pending, and back and credit taps act
 * only once it has reached Settings or Credit again.
 */
#include "screens/settings/setting_scene.h"

#include <utility>

#include "core/app/game_system.h"
#include "core/dialogs/dialog_util.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/pieces.h"
#include "economy/adverts/api_ads.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/songs/song_stage.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "screens/rate_us/rate_us_manager.h"

namespace vrillo {
namespace {

constexpr float SECONDS = 0.3F;
constexpr float QUICK_SECONDS = 0.2F;
constexpr float STAGGER = 0.1F;
constexpr float COLLAPSE_DELAY = 0.25F;
constexpr float BACK_BUTTON_TRAVEL = 300;

// Delay of a row within its group: the fourth one, index 3, starts after 0.3 s.
float turnOf(std::size_t index) {
    return STAGGER * static_cast<float>(index);
}

}  // namespace

void SettingScene::onStart() {
    GameSystem::currentScene() = "Setting";
    const Vec2 canvasSize = Screen::canvasSize();
    logInfo("canvasSize = ({:.1f}, {:.1f})", canvasSize.x, canvasSize.y);
    // Adjacent literals are joined at compile time, so `VRILLO_VERSION` must be a string literal.
    textVersion->setText("version " VRILLO_VERSION);
    setupAppearanceValues();
    startAppearanceEffect();
}

// Records the resting height and back button position before changing them, since later tweens
// return to these values. Must run once, before the first appearance; a second run would record
// the displaced values.
void SettingScene::setupAppearanceValues() {
    const float offScreen = Screen::canvasSize().x;
    languageRow->setLocalX(offScreen);
    for (const FlyingButton& group : flyingButtons) {
        for (const Object button : group.buttons) button->setLocalX(offScreen);
    }
    for (const auto& group : fadingObjects) group->alpha = 0;
    backgroundGroup->alpha = 0;
    bgHeight_ = bottomBg->height();
    bottomBg->setHeight(bottomLine->height());
    buttonBackPosXIn_ = buttonBack->localPosition().x;
    buttonBack->setLocalX(buttonBackPosXIn_ - BACK_BUTTON_TRAVEL);
}

void SettingScene::startAppearanceEffect() {
    tween().moveX(buttonBack, buttonBackPosXIn_, SECONDS);
    // With the background already opaque, the panel keeps its height and the rows come in at once.
    if (backgroundGroup->alpha >= 1) {
        fadeInObjects();
        return moveInSettings(true);
    }
    tween().fade(backgroundGroup, 1, QUICK_SECONDS);
    fadeInObjects(
        [this] { tween().height(bottomBg, bgHeight_, SECONDS).onComplete([this] { moveInSettings(false); }); });
}

// The callback runs after about 0.85 s: 0.25 delay, 0.3 for the collapse and 0.3 for the title
// fade, which outlasts the 0.2 s background fade.
void SettingScene::startDisappearanceEffect(Action onComplete) {
    tween().moveX(buttonBack, buttonBackPosXIn_ - BACK_BUTTON_TRAVEL, SECONDS).ease(Ease::InQuad);
    moveOutSettings();
    tween()
        .height(bottomBg, bottomLine->height(), SECONDS)
        .delay(COLLAPSE_DELAY)
        .ease(Ease::InQuad)
        .onComplete([this, onComplete = std::move(onComplete)] {
            tween().fade(backgroundGroup, 0, QUICK_SECONDS).ease(Ease::InQuad);
            fadeOutObjects(onComplete);
        });
}

void SettingScene::fadeInObjects(Action onComplete) {
    Tween last;
    for (const auto& group : fadingObjects) last = tween().fade(group, 1, SECONDS);
    // All these fades start together and last equally long, so the end of the last one stands for
    // the whole set.
    last.onComplete(std::move(onComplete));
}

void SettingScene::fadeOutObjects(Action onComplete) {
    Tween last;
    for (const auto& group : fadingObjects) last = tween().fade(group, 0, SECONDS).ease(Ease::InQuad);
    last.onComplete(std::move(onComplete));
}

void SettingScene::changeTitle(Phrase title) {
    fadeOutObjects([this, title] {
        // The caption is swapped while it is fully transparent, between the two fades.
        Kit::setCaption(sceneTitle, title);
        fadeInObjects();
    });
}

void SettingScene::moveInSettings(bool lastFirst) {
    // The state follows the language row, which has no delay. Other rows may still be flying: with
    // four in a group, the last arrives at 0.6 s, while the screen reacts to taps from 0.3 s.
    tween().moveX(languageRow, 0, SECONDS).onComplete([this] { sceneState_ = SceneState::Settings; });
    for (const FlyingButton& group : flyingButtons) {
        const std::size_t count = group.buttons.size();
        for (std::size_t i = 0; i < count; ++i)
            tween().moveX(group.buttons[i], 0, SECONDS).delay(turnOf(lastFirst ? count - 1 - i : i));
    }
}

void SettingScene::moveOutSettings(Action onComplete) {
    const auto moveOut = [this](Object row) {
        // The last rows may still be on their way in.
        Tweens::killOn(row);
        return tween().moveX(row, -Screen::canvasSize().x, SECONDS).ease(Ease::InQuad);
    };
    moveOut(languageRow);
    for (const FlyingButton& group : flyingButtons) {
        Tween last;
        for (std::size_t i = 0; i < group.buttons.size(); ++i) last = moveOut(group.buttons[i]).delay(turnOf(i));
        // Hands the callback to the first group and leaves an empty one for the rest, so it runs
        // once. As that group is the longest, its last row ends the whole movement. With no groups
        // at all the callback would not run.
        last.onComplete(std::exchange(onComplete, {}));
    }
}

// In the credits a tap only leads back to the settings: `hideCredit` sets Pending, so the next
// check returns false. During a transition nothing but the click sound happens.
bool SettingScene::onClickButtonBack() {
    SoundManager::playSoundOnClick();
    logInfo("Settings scene:onClickButtonBack");
    if (sceneState_ == SceneState::Credit) hideCredit();
    if (sceneState_ != SceneState::Settings) return false;
    // Keeps a second tap from starting the closing again.
    sceneState_ = SceneState::Pending;
    startDisappearanceEffect([this] {
        Scenes::unloadSceneOf(object());
        SongbookStage::handBack();
    });
    return true;
}

void SettingScene::showCredit() {
    if (sceneState_ != SceneState::Settings) return;
    SoundManager::playSoundOnClick();
    sceneState_ = SceneState::Pending;
    changeTitle("credit"_phrase);
    moveOutSettings([this] { moveInCredits(); });
}

void SettingScene::moveInCredits() {
    // Back is accepted from here on, even while the sections are still flying in.
    sceneState_ = SceneState::Credit;
    tween().height(bottomBg, creditBgHeight, SECONDS);
    creditGroup->object()->setActive(true);
    // `hideCredit` has faded the group to 0, so a second showing needs this reset.
    creditGroup->alpha = 1;
    const std::vector<Object>& sections = creditGroup->object()->children();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Back may have cut an earlier showing short, with tweens on the sections still pending.
        Tweens::killOn(sections[i]);
        sections[i]->setLocalX(Screen::canvasSize().x);
        tween().moveX(sections[i], 0, QUICK_SECONDS).delay(QUICK_SECONDS + turnOf(i));
    }
    iconGroup->alpha = 0;
    tween().fade(iconGroup, 1, SECONDS).delay(SECONDS);
}

void SettingScene::hideCredit() {
    sceneState_ = SceneState::Pending;
    changeTitle("settings"_phrase);
    tween().height(bottomBg, bgHeight_, SECONDS);
    tween().fade(creditGroup, 0, SECONDS).onComplete([this] {
        creditGroup->object()->setActive(false);
        // The rows return from the left, where `moveOutSettings` left them, and the language row's
        // arrival sets the state to Settings.
        moveInSettings(true);
    });
}

void SettingScene::rateGame() const {
    SoundManager::playSoundOnClick();
    OstrelAnalytics::logEventCount("rate_button_open");
    OstrelAnalytics::logEventAction("rate_popup", "rate");
    RateUsManager::rateAndReview();
}

void SettingScene::sendFeedback() const {
    SoundManager::playSoundOnClick();
    ApiAds::showToast(tr("no_feedback_address"_phrase));
}

void SettingScene::restorePurchase() const {
    SoundManager::playSoundOnClick();
    DialogUtil::showDialogConfirm(tr("restore_title"_phrase), tr("restore_unavailable"_phrase), tr("ok"_phrase));
}

}  // namespace vrillo
