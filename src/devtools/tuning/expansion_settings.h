/*
 * Declares the tuning panel as a component whose handles are filled from outside by a scene
 * builder. The handlers are public so that the builder can connect them to the controls. They take
 * the control itself and not its new value, which lets the panel also call them directly at the
 * start.
 */
#pragma once

#include "core/dialogs/back_press_handler.h"
#include "engine/scene/component.h"

namespace vrillo {

// Declarations are enough here, as the header uses these types only through handles, references
// and member pointers.
class Dropdown;
class GameManager;
class Player;
class Slider;
class Text;
class Toggle;

/// Tunes the course, the ball and the effects of the run beneath it. Each handler stores its value; closing saves them.
class ExpansionSettings : public Component, public BackPressListener {
public:
    // The name under which the scene is loaded and by which a caller checks whether it is already
    // open.
    static constexpr const char* SCENE = "Scene/ExpansionSettings";

    // The visible panel that is zoomed and faded, not the object that carries this component.
    Object root;

    // The handlers write to these labels without a check, so each must be set before its slider
    // can move.
    Handle<Text> textHeadLength;
    Handle<Text> textTailLength;
    Handle<Text> textDecrementPerPlatformHead;
    Handle<Text> textDecrementPerSecondHead;
    Handle<Text> textDecrementPerPlatformTail;
    Handle<Text> textDecrementPerSecondTail;
    Handle<Text> textBasicLength;
    Handle<Text> textSpeedOnJump;
    Handle<Text> textBallSize;

    // Each greys out the slider of a way to shrink that is not in use.
    Object disablingDecrementByPlatformHead;
    Object disablingDecrementByTimeHead;
    Object disablingDecrementByPlatformTail;
    Object disablingDecrementByTimeTail;

    // Only these two sliders are kept, because they are the only ones whose stored values are put
    // back at the start.
    Handle<Slider> sliderHeadLength;
    Handle<Slider> sliderTailLength;

    // The first four form two pairs, for heads and for tails, and in each pair exactly one is to
    // be on.
    Handle<Toggle> toggleDecrementByPlatformHead;
    Handle<Toggle> toggleDecrementByTimeHead;
    Handle<Toggle> toggleDecrementByPlatformTail;
    Handle<Toggle> toggleDecrementByTimeTail;
    Handle<Toggle> togglePerfectPointAnim;
    Handle<Toggle> toggleBgLine;
    Handle<Toggle> toggleScoreGainEffect;
    Handle<Toggle> toggleJumpEffect;
    Handle<Toggle> toggleBallTrail;
    Handle<Toggle> toggleMeteorCube;
    Handle<Toggle> toggleBgStarlight;

    Handle<Dropdown> dropdownDeltaTime;

    // Found at the start; either may be absent.
    Handle<GameManager> gameManager;
    Handle<Player> player;

    void onHeadLengthChanged(const Slider& slider) const;
    void onTailLengthChanged(const Slider& slider) const;
    void onDecrementPerPlatformHeadChanged(const Slider& slider) const;
    void onDecrementPerSecondHeadChanged(const Slider& slider) const;
    void onDecrementPerPlatformTailChanged(const Slider& slider) const;
    void onDecrementPerSecondTailChanged(const Slider& slider) const;
    void onBasicLengthChanged(const Slider& slider) const;
    void onJumpSpeedChanged(const Slider& slider) const;
    void onBallSizeChanged(const Slider& slider) const;
    void onDeltaTimeChanged() const;
    // Serves all four switches that choose a way to shrink, and reads their state from the
    // handles.
    void onToggleExpansionDecrement() const;

    // These are static since they need nothing from the panel: they work on the store and on
    // objects that the game shares.
    static void onTogglePerfectPointAnim(const Toggle& toggle);
    static void onToggleBgLine(const Toggle& toggle);
    static void onToggleScoreGainEffect(const Toggle& toggle);
    static void onToggleJumpEffect(const Toggle& toggle);
    static void onToggleBallTrail(const Toggle& toggle);
    static void onToggleMeteorCube(const Toggle& toggle);
    static void onToggleBgStarlight(const Toggle& toggle);
    static void onToggleTestMode(const Toggle& toggle);

    // Needed because the sliders are set without notifying, which would leave their labels empty.
    void applyInitValue() const;
    void onClickButtonClose();

    // Paired with onDisable, so that the back key does not reach a panel that is disabled.
    void onEnable() override { BackPressHandler::addListener(this); }
    void onStart() override;
    void onDisable() override { BackPressHandler::removeListener(this); }
    bool onBackPress() override;

private:
    // `field` names the member of the run to set, `key` the stored preference, and `decimals` how
    // the label is rounded.
    void tuneCourse(float GameManager::*field, const char* key, const Slider& slider, Text& label, int decimals) const;

    // Set by the first request to close and kept until the panel is gone.
    bool closing_ = false;
};

// Makes the canvas, the panel and its controls under `root`, and fills the handles above.
void buildExpansionSettingsScene(Object root);

}  // namespace vrillo
