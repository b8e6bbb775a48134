/*
 * Brings the latency, graphics, language and sound controls to their current values, then turns
 * slider moves and taps into changed settings. Slider positions run from 0 to 1: the graphics and
 * language handlers cut them into steps, while the latency handler scales them to a time range.
 * The start-up code and the slider handlers share the same show functions, so the display is
 * refreshed in one way. Preferences set along the way are saved when the component is disabled.
 */
#include "screens/settings/setting_controls.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/app/game_system.h"
#include "core/localisation/localized_text.h"
#include "core/localisation/varrel_localization.h"
#include "core/settings/player_settings.h"
#include "core/sound/music_latency.h"
#include "core/sound/sound_manager.h"
#include "core/ui/widgets/setting_slider.h"
#include "economy/analytics/ostrel_analytics.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "gameplay/visuals/sky/gradient_controller.h"
#include "screens/settings/language_item_data.h"
#include "screens/settings/soundfx_setting_button.h"

namespace vrillo {
namespace {

// Indexed by graphics level, so the order must match `SettingGraphicLevel`.
constexpr std::array<Phrase, GRAPHIC_LEVELS> GRAPHIC_NAMES{"low"_phrase, "medium"_phrase, "high"_phrase};
constexpr int LANGUAGES = static_cast<int>(LANGUAGE_ITEMS.size());
constexpr float LATENCY_RANGE = MusicLatency::MAX - MusicLatency::MIN;

// Cuts 0 to 1 into equal bands. With 3 steps, 0.5 gives 1.5, cut to 1; a value of 1 gives 3, which
// the clamp brings back to 2.
int stepAt(float value, int steps) {
    return std::clamp(static_cast<int>(value * static_cast<float>(steps)), 0, steps - 1);
}

// Spreads the steps from end to end so that `stepAt` finds the same step again: step 2 of 6 gives
// 0.4, and 0.4 * 6 = 2.4 is cut to 2. Needs at least two steps, because it divides by steps - 1.
float valueOfStep(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps - 1);
}

/// The click falls on the side of the change on which effects can be heard.
void toggle(const char* key, const SoundfxSettingButton& button, const char* event) {
    // The new state is the opposite of the stored one; with nothing stored the switch counts as
    // on, so the first tap turns it off.
    const bool on = Prefs::getInt(key, 1) == 0;
    if (!on) SoundManager::playSoundOnClick();
    button.setActive(on);
    Prefs::setInt(key, on ? 1 : 0);
    OstrelAnalytics::logEventAction(event, "state", on ? "on" : "off");
    if (on) SoundManager::playSoundOnClick();
}

void adaptSky(SettingGraphicLevel level) {
    const auto sky = GradientController::instance();
    if (!sky) return;
    // Medium and high get the same sky; only low goes without stars and meteors.
    if (level == SettingGraphicLevel::low) {
        sky->destroyStarLights();
        sky->destroyMeteorShower();
    } else {
        sky->createStarlights();
        sky->createMeteorShower();
    }
}

}  // namespace

void SettingControls::onStart() {
    sliderLatencySetting->onValueChanged = guarded(this, [this](float value) { onLatencyChanged(value); });
    const float latency = MusicLatency::current();
    showLatency(latency);
    sliderLatencySetting->setValue((latency - MusicLatency::MIN) / LATENCY_RANGE);

    sliderGraphicSetting->onValueChanged = guarded(this, [this](float value) { onGraphicChanged(value); });
    // A level outside 0 to 2 would make `GRAPHIC_NAMES.at` throw.
    showGraphicLevel(std::clamp(GameSystem::graphicLevel(), 0, GRAPHIC_LEVELS - 1));

    sliderLanguageSetting->onValueChanged = guarded(this, [this](float value) { onLanguageChanged(value); });
    for (int i = 0; i < LANGUAGES; ++i) {
        if (LANGUAGE_ITEMS.at(i).languageCode == VarrelLocalization::CurrentLanguage()) showLanguage(i);
    }

    buttonSoundFx->setActive(SoundManager::isSoundFxEnabled());
    buttonMusic->setActive(PlayerSettings::isMusicOn());
}

void SettingControls::onDisable() {
    Prefs::save();
}

void SettingControls::showLatency(float latency) const {
    // Shown as the distance from MIN, so the lowest setting reads 0.00s whatever MIN is.
    latencyValue->setText(fmt::format("{:.2f}s", latency - MusicLatency::MIN));
}

void SettingControls::onLatencyChanged(float value) const {
    const float latency = MusicLatency::MIN + LATENCY_RANGE * value;
    Prefs::setFloat(MusicLatency::PREFS_KEY, latency);
    showLatency(latency);
}

void SettingControls::showGraphicLevel(int level) const {
    graphicValue->updatePhraseName(GRAPHIC_NAMES.at(level));
    sliderGraphicSetting->setValue(valueOfStep(level, GRAPHIC_LEVELS));
}

void SettingControls::onGraphicChanged(float value) const {
    const int level = stepAt(value, GRAPHIC_LEVELS);
    if (level == GameSystem::graphicLevel()) return;
    // Set before `showGraphicLevel` moves the knob: if that move is reported back here, the check
    // above finds the same level and stops.
    GameSystem::graphicLevel() = level;
    Prefs::setInt(PlayerSettings::PREFS_GRAPHIC_LEVEL, level);
    showGraphicLevel(level);
    adaptSky(static_cast<SettingGraphicLevel>(level));
}

void SettingControls::showLanguage(int index) {
    // Set before the knob moves, so that a repeated report of the same step ends at the check in
    // `onLanguageChanged`.
    currenLanguageIndex_ = index;
    languageValue->setText(LANGUAGE_ITEMS.at(index).name);
    sliderLanguageSetting->setValue(valueOfStep(index, LANGUAGES));
}

void SettingControls::onLanguageChanged(float value) {
    const int index = stepAt(value, LANGUAGES);
    if (index == currenLanguageIndex_) return;
    showLanguage(index);
    const LanguageItemData& language = LANGUAGE_ITEMS.at(index);
    VarrelLocalization::SetCurrentCulture(language.cultureName);
    VarrelLocalizationLoader::LoadFromSource(language.languageCode);
    VarrelLocalization::SetCurrentLanguage(language.languageCode);
}

void SettingControls::toggleSoundfx() const {
    toggle(SoundManager::PREFS_SOUND_FX, *buttonSoundFx, "settings_sfx");
}

void SettingControls::toggleMusic() const {
    toggle(PlayerSettings::PREFS_MUSIC, *buttonMusic, "music_setting");
}

}  // namespace vrillo
