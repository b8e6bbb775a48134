/*
 * Carries each movement of a control to three places: the preference store, the running game and,
 * for sliders, the label beside them. At the start the stored values are put into the controls
 * while the run is still unknown, and only then are the run and the ball looked up. From then on
 * the handlers also write to those two if they exist. Closing fades the panel out, unloads its
 * scene, has the run refresh its platforms and saves the store.
 */
#include "devtools/tuning/expansion_settings.h"

#include <utility>

#include <fmt/format.h>

#include "core/app/game_system.h"
#include "core/ui/transform_effect.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "gameplay/ball/player.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/visuals/sky/gradient_controller.h"

namespace vrillo {
namespace {

// The keys that are read back when the panel opens.
constexpr const char* KEY_HEAD_LENGTH = "headLength";
constexpr const char* KEY_TAIL_LENGTH = "tailLength";
constexpr const char* KEY_DELTA_TIME = "moving_delta_time";
constexpr const char* KEY_PERFECT_POINT = "perfect_point_anim";
constexpr const char* KEY_BG_LINE = "ingame_bg_line";
constexpr const char* KEY_SCORE_GAIN = "score_gain_effect";
constexpr const char* KEY_JUMP_EFFECT = "jump_effect";
constexpr const char* KEY_BALL_TRAIL = "ingame_ball_trail";
constexpr const char* KEY_METEOR_CUBE = "ingame_meteor_cube";
constexpr const char* KEY_STARLIGHT = "bg_starlight";

/// Gives the switch's state.
bool storeSwitch(const char* key, const Toggle& toggle) {
    Prefs::setInt(key, toggle.isOn() ? 1 : 0);
    return toggle.isOn();
}

void restoreSwitch(const char* key, Toggle& toggle) {
    // A key that was never stored reads as 1, so the effects are on until someone turns them off.
    toggle.setOn(Prefs::getInt(key, 1) == 1);
}

/// The controls that choose how the heads, or the tails, shrink.
struct DecayChoice {
    const char* logLine;
    const char* key;
    Handle<Toggle> byPlatform;
    Handle<Toggle> byTime;
    Object byPlatformOverlay;
    Object byTimeOverlay;
    // Points to a member of CourseTuning but is used on a GameManager, so it relies on
    // CourseTuning being a base of that class.
    bool CourseTuning::*flag;

    // Reads only `byPlatform` and takes `byTime` to be its opposite, which the two switches' own
    // handlers must ensure before they call this. With `byPlatform` on, that switch is locked, the
    // other can be tapped, and the overlay lies over the slider for time.
    void apply(Handle<GameManager> run) const {
        const bool on = byPlatform->isOn();
        logInfo("{}{}", logLine, on ? "True" : "False");
        // The chosen switch cannot be tapped, so a choice is changed only by turning the other one
        // on and the pair is never both off.
        byPlatform->interactable = !on;
        byTime->interactable = on;
        byPlatformOverlay->setActive(!on);
        byTimeOverlay->setActive(on);
        if (run) (*run).*flag = on;
        Prefs::setInt(key, on ? 0 : 1);
    }
};

}  // namespace

void ExpansionSettings::onStart() {
    TransformEffect::zoomAndFadeIn({root});
    // Set silently, since applyInitValue below runs the two length handlers in any case. A length
    // that was never stored starts at 1.
    sliderHeadLength->setValue(Prefs::getFloat(KEY_HEAD_LENGTH, 1), Notify::No);
    sliderTailLength->setValue(Prefs::getFloat(KEY_TAIL_LENGTH, 1), Notify::No);
    restoreSwitch(KEY_PERFECT_POINT, *togglePerfectPointAnim);
    restoreSwitch(KEY_BG_LINE, *toggleBgLine);
    restoreSwitch(KEY_SCORE_GAIN, *toggleScoreGainEffect);
    restoreSwitch(KEY_JUMP_EFFECT, *toggleJumpEffect);
    restoreSwitch(KEY_BALL_TRAIL, *toggleBallTrail);
    restoreSwitch(KEY_METEOR_CUBE, *toggleMeteorCube);
    restoreSwitch(KEY_STARLIGHT, *toggleBgStarlight);
    dropdownDeltaTime->setValue(Prefs::getInt(KEY_DELTA_TIME, 0));
    applyInitValue();

    // Only now, so that merely opening the panel leaves the course as it is.
    gameManager = findComponent<GameManager>();
    player = findComponent<Player>();
}

// Calls the handlers by hand to fill the two labels, which are built empty. With no run found yet,
// this just writes the stored values back.
void ExpansionSettings::applyInitValue() const {
    onHeadLengthChanged(*sliderHeadLength);
    onTailLengthChanged(*sliderTailLength);
}

void ExpansionSettings::onClickButtonClose() {
    // Turns away a second tap or a back press during the fade, which would otherwise start another
    // one and unload the scene twice. The flag is never cleared, because the panel goes away with
    // its scene.
    if (std::exchange(closing_, true)) return;
    // An opening animation that is still running is brought to its end first, so that it does not
    // work against the fade-out on the same object.
    Tweener(root).killAll(Kill::Completing);
    TransformEffect::zoomAndFadeOut({root}).OnComplete(this, [this] {
        Scenes::unloadSceneOf(object());
        // The length handlers only set numbers on the run; the platforms are brought up to date
        // once, here, and not on each step of a slider.
        if (gameManager) {
            gameManager->updatePlatformPosY();
            gameManager->startRenderPlatforms();
        }
        Prefs::save();
    });
}

bool ExpansionSettings::onBackPress() {
    // Takes the same way out as the button, so `closing_` covers both.
    onClickButtonClose();
    return false;
}

// The course

void ExpansionSettings::tuneCourse(float GameManager::*field, const char* key, const Slider& slider, Text& label,
                                   int decimals) const {
    // The member pointer lets one function serve all the course's sliders. Without a run the value
    // is still stored and shown.
    if (gameManager) (*gameManager).*field = slider.value();
    Prefs::setFloat(key, slider.value());
    // The inner braces take the number of decimals from the last argument: 1.5 with one decimal
    // reads "1.5", and 0.025 with three reads "0.025".
    label.setText(fmt::format("{:.{}f}", slider.value(), decimals));
}

void ExpansionSettings::onHeadLengthChanged(const Slider& slider) const {
    tuneCourse(&GameManager::headLength, KEY_HEAD_LENGTH, slider, *textHeadLength, 1);
    // The current length is set along with the configured one, so the two agree after each move of
    // the slider.
    if (gameManager) gameManager->currentHeadLength = slider.value();
}

void ExpansionSettings::onTailLengthChanged(const Slider& slider) const {
    tuneCourse(&GameManager::tailLength, KEY_TAIL_LENGTH, slider, *textTailLength, 1);
    if (gameManager) gameManager->currentTailLength = slider.value();
}

void ExpansionSettings::onDecrementPerPlatformHeadChanged(const Slider& slider) const {
    tuneCourse(&GameManager::decrementPerPlatformHead, "decrementPerPlatformHead", slider,
               *textDecrementPerPlatformHead, 3);
}

void ExpansionSettings::onDecrementPerSecondHeadChanged(const Slider& slider) const {
    tuneCourse(&GameManager::decrementPerSecondHead, "decrementPerSecondHead", slider, *textDecrementPerSecondHead, 3);
}

void ExpansionSettings::onDecrementPerPlatformTailChanged(const Slider& slider) const {
    tuneCourse(&GameManager::decrementPerPlatformTail, "decrementPerPlatformTail", slider,
               *textDecrementPerPlatformTail, 3);
}

void ExpansionSettings::onDecrementPerSecondTailChanged(const Slider& slider) const {
    tuneCourse(&GameManager::decrementPerSecondTail, "decrementPerSecondTail", slider, *textDecrementPerSecondTail, 3);
}

void ExpansionSettings::onBasicLengthChanged(const Slider& slider) const {
    tuneCourse(&GameManager::basicLength, "basicLength", slider, *textBasicLength, 2);
}

void ExpansionSettings::onToggleExpansionDecrement() const {
    // The values are given by position and must keep the order of the fields in DecayChoice.
    const DecayChoice head{"toggleDecrementByPlatformHead.isOn = ",
                           "headExpansionDecreaseByPlatform",
                           toggleDecrementByPlatformHead,
                           toggleDecrementByTimeHead,
                           disablingDecrementByPlatformHead,
                           disablingDecrementByTimeHead,
                           &CourseTuning::headExpansionDecreaseByPlatform};
    const DecayChoice tail{"toggleDecrementByPlatformTail.isOn = ",
                           "tailExpansionDecreaseByPlatform",
                           toggleDecrementByPlatformTail,
                           toggleDecrementByTimeTail,
                           disablingDecrementByPlatformTail,
                           disablingDecrementByTimeTail,
                           &CourseTuning::tailExpansionDecreaseByPlatform};
    // Both pairs are applied whichever one was tapped. The untouched pair is only set again to the
    // state it already has.
    head.apply(gameManager);
    tail.apply(gameManager);
}

// The ball

void ExpansionSettings::onJumpSpeedChanged(const Slider& slider) const {
    if (player) player->setAdditionalSpeedOnJump(slider.value());
    Prefs::setFloat("speedOnJump", slider.value());
    textSpeedOnJump->setText(fmt::format("{}%", slider.value()));
}

void ExpansionSettings::onBallSizeChanged(const Slider& slider) const {
    // The slider gives percent on top of the normal size: 30 becomes a factor of 1.3, and 0 leaves
    // the ball at 1.
    if (player) player->changeBallSize(slider.value() / 100 + 1);
    // The cast loses nothing as long as the slider moves in whole steps.
    Prefs::setInt("ballSize", static_cast<int>(slider.value()));
    textBallSize->setText(fmt::format("{}%", slider.value()));
}

void ExpansionSettings::onDeltaTimeChanged() const {
    // The mode is the position of the chosen option, so the order of the options in the list is
    // part of what is stored.
    const int mode = dropdownDeltaTime->value();
    Prefs::setInt(KEY_DELTA_TIME, mode);
    GameSystem::instance()->deltaTime = mode;
    logInfo("game system delta time = {}", mode);
}

// The effects

void ExpansionSettings::onTogglePerfectPointAnim(const Toggle& toggle) {
    // The switch is stored first, and the state that comes back is handed to the game, so both get
    // the same value.
    GameSystem::instance()->perfectPointAnim = storeSwitch(KEY_PERFECT_POINT, toggle);
}

void ExpansionSettings::onToggleBgLine(const Toggle& toggle) {
    GameSystem::instance()->bgLine = storeSwitch(KEY_BG_LINE, toggle);
}

void ExpansionSettings::onToggleScoreGainEffect(const Toggle& toggle) {
    GameSystem::instance()->scoreGainEffect = storeSwitch(KEY_SCORE_GAIN, toggle);
}

void ExpansionSettings::onToggleJumpEffect(const Toggle& toggle) {
    GameSystem::instance()->jumpEffect = storeSwitch(KEY_JUMP_EFFECT, toggle);
}

void ExpansionSettings::onToggleBallTrail(const Toggle& toggle) {
    GameSystem::instance()->ballTrail = storeSwitch(KEY_BALL_TRAIL, toggle);
}

void ExpansionSettings::onToggleMeteorCube(const Toggle& toggle) {
    // Only the stored value changes; this handler tells nothing in the running game.
    storeSwitch(KEY_METEOR_CUBE, toggle);
}

void ExpansionSettings::onToggleBgStarlight(const Toggle& toggle) {
    // Stored before the sky is looked for, so the choice is kept even when there is no sky to
    // change.
    const bool on = storeSwitch(KEY_STARLIGHT, toggle);
    const auto sky = GradientController::instance();
    if (!sky) return;
    // One switch governs both the stars and the meteors, which are made and removed together.
    if (on) {
        sky->createStarlights();
        sky->createMeteorShower();
    } else {
        sky->destroyStarLights();
        sky->destroyMeteorShower();
    }
}

void ExpansionSettings::onToggleTestMode(const Toggle& toggle) {
    Prefs::setInt("testMode", toggle.isOn() ? 0 : 1);
}

}  // namespace vrillo
