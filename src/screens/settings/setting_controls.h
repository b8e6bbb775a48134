/*
 * Declares the component behind the settings controls, along with the graphics levels it offers.
 * The handles have to be filled in before `onStart`, which reads the current settings into them
 * and attaches the slider handlers.
 */
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace vrillo {

class LocalizedMappingText;
class SettingSlider;
class SoundfxSettingButton;
class Text;

// The values double as slider steps and as indices into the level names, so they must stay 0, 1, 2
// in this order.
enum class SettingGraphicLevel : std::uint8_t { low, medium, high };
// Must equal the number of levels above.
inline constexpr int GRAPHIC_LEVELS = 3;

/// Ties the sliders and switches of the settings screen to the preference store.
class SettingControls : public Component {
public:
    Handle<SettingSlider> sliderLatencySetting;
    Handle<SettingSlider> sliderGraphicSetting;
    Handle<SettingSlider> sliderLanguageSetting;
    Handle<Text> latencyValue;
    Handle<LocalizedMappingText> graphicValue;
    Handle<Text> languageValue;
    Handle<SoundfxSettingButton> buttonSoundFx;
    Handle<SoundfxSettingButton> buttonMusic;

    // Each takes a slider's value, from 0 to 1.
    void onLatencyChanged(float value) const;
    void onGraphicChanged(float value) const;
    void onLanguageChanged(float value);
    void toggleSoundfx() const;
    void toggleMusic() const;

    void onStart() override;
    void onDisable() override;

private:
    void showLatency(float latency) const;
    void showGraphicLevel(int level) const;
    void showLanguage(int index);

    // The step last shown, by which `onLanguageChanged` tells a new choice from a repeated one.
    int currenLanguageIndex_ = 0;
};

}  // namespace vrillo
