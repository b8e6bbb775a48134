/*
 * Checks which language the game starts in. On a first start it comes from the desktop's locale
 * variables and is stored; from then on the stored choice wins over the desktop. A table of
 * desktops drives the first case, and the StoredLanguage tests cover the second. The environment
 * has to be set before the boot that reads it.
 */
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/localisation/varrel_localization.h"
#include "engine/storage/prefs.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

// Region and encoding play no part in the result: de_DE.UTF-8 gives DE. French, C and POSIX all
// end in English.
struct Desktop {
    const char* variable;
    const char* locale;
    /// The game's code, and the first run's greeting in it.
    const char* language;
    const char* tapToStart;
};

/// None of these locales need be installed.
const Desktop DESKTOPS[] = {
    {"LANG", "de_DE.UTF-8", "DE", "Tippe zum Starten"},
    {"LC_ALL", "id_ID.UTF-8", "ID", "Ketuk untuk mulai"},
    {"LC_MESSAGES", "ru_RU.UTF-8", "RU", "Нажмите, чтобы начать"},
    {"LANGUAGE", "vi_VN", "VI", "Chạm để bắt đầu"},
    {"LANG", "pt_BR.UTF-8", "PT", "Toque para começar"},
    {"LANG", "fr_FR.UTF-8", "EN", "Tap to start"},
    {"LC_ALL", "C", "EN", "Tap to start"},
    {"LANG", "POSIX", "EN", "Tap to start"},
};

// Matches a whole visible text, not a part of one. Callers poll it, because the greeting appears
// some time after the boot.
bool shows(const std::string& text) {
    return std::ranges::count(TestGame::visibleTexts(), text) > 0;
}

class FirstLanguage : public GameTest, public testing::WithParamInterface<Desktop> {};

TEST_P(FirstLanguage, AFirstStartSpeaksTheDesktopsLanguageAndKeepsIt) {
    const Desktop desktop = GetParam();
    const ScopedEnvironment locale(desktop.variable, desktop.locale);
    boot();
    EXPECT_EQ(VarrelLocalization::CurrentLanguage(), desktop.language);
    waitUntil([&] { return shows(desktop.tapToStart); });
    // Storing the choice is what lets later starts ignore the desktop.
    EXPECT_EQ(Prefs::getString("VarrelLocalization.CurrentLanguage"), desktop.language);
}

// Test names may hold only letters, digits and underscores and must differ, so the variable is
// part of them: LANG with de_DE.UTF-8 becomes LANG_de_DE_UTF_8.
INSTANTIATE_TEST_SUITE_P(Desktops, FirstLanguage, testing::ValuesIn(DESKTOPS), [](const auto& info) {
    std::string name = fmt::format("{}_{}", info.param.variable, info.param.locale);
    std::ranges::replace_if(
        name, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) == 0; }, '_');
    return name;
});

using StoredLanguage = GameTest;

TEST_F(StoredLanguage, WinsOverTheDesktops) {
    const ScopedEnvironment german("LANG", "de_DE.UTF-8");
    Prefs::setString("VarrelLocalization.CurrentLanguage", "RU");
    boot();
    EXPECT_EQ(VarrelLocalization::CurrentLanguage(), "RU");
    waitUntil([] { return shows("Нажмите, чтобы начать"); });
}

TEST_F(StoredLanguage, TheFirstStartsChoiceStaysWhenTheDesktopChanges) {
    {
        // Its list comes before every locale.
        const ScopedEnvironment list("LANGUAGE", "pt_BR:de");
        const ScopedEnvironment locale("LC_ALL", "de_DE.UTF-8");
        boot();
        EXPECT_EQ(VarrelLocalization::CurrentLanguage(), "PT");
    }
    // The first two variables ended with the block above, so the restarted game sees a purely
    // German desktop and must still speak Portuguese.
    const ScopedEnvironment german("LANG", "de_DE.UTF-8");
    restart();
    EXPECT_EQ(VarrelLocalization::CurrentLanguage(), "PT");
    EXPECT_EQ(VarrelLocalization::GetTranslationText("error"_phrase, ""), "Erro");
}

}  // namespace
}  // namespace vrillo
