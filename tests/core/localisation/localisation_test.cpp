/*
 * Checks how a language is chosen, remembered and turned into words. The fixture loads a table and
 * makes its language current, puts a downloaded table into the data folder, and builds labels of
 * size 40. The cases then read words through tr, from a single table or from a label, so lookup,
 * fallback and refreshing are tested together. The current language is shared static state with a
 * copy in Prefs, which is why several cases look at both.
 */
#include "core/localisation/language_helper.h"
#include "core/localisation/localized_text.h"
#include "core/localisation/uppercase_helper.h"
#include "core/localisation/varrel_localization.h"
#include "engine/base/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

class Languages : public EngineTest {
protected:
    // Loading comes first and does not switch the language by itself; the second call makes it
    // current and refreshes the enabled labels.
    static void choose(const std::string& code) {
        VarrelLocalizationLoader::LoadFromSource(code);
        VarrelLocalization::SetCurrentLanguage(code);
    }

    // A failed ASSERT_TRUE returns from this helper alone, so the calling test would go on without
    // the file.
    static void download(const std::string& code, std::string_view content) {
        ASSERT_TRUE(writeFile(dataDir() / "Localization" / (code + ".txt"), asBytes(content)));
    }

    static Handle<Text> makeText() { return makeObject()->add<Text>("", TextStyle{.size = 40}); }
};

TEST_F(Languages, TheChoiceSurvivesARestartUnlessItIsUnknown) {
    choose("DE");
    restart();
    LanguageHelper::loadLanguageFileFromLocal();
    EXPECT_EQ(tr("error"_phrase), "Fehler");

    // The code is written straight into Prefs, so the restart meets a stored language it has no
    // words for and ends on EN.
    Prefs::setString("VarrelLocalization.CurrentLanguage", "FR");
    restart();
    LanguageHelper::loadLanguageFileFromLocal();
    EXPECT_EQ(VarrelLocalization::CurrentLanguage(), "EN");
}

TEST_F(Languages, ADownloadedFileWinsAndEnglishFillsItsGaps) {
    download("RU", "error = Сбой");
    choose("RU");
    EXPECT_EQ(tr("error"_phrase), "Сбой");
    // The downloaded file holds just "error". A lookup in the table hands back the caller's "?",
    // while tr goes on to the English word.
    EXPECT_EQ(VarrelLocalization::GetTranslationText("yes"_phrase, "?"), "?");
    EXPECT_EQ(tr("yes"_phrase), "Yes");

    // Bytes that do not form a table must not hide the built-in Portuguese words. The unknown XX
    // below has no such words and ends in English.
    download("PT", "\x01\xFF<html>");
    choose("PT");
    EXPECT_EQ(tr("yes"_phrase), "Sim");
    choose("XX");
    EXPECT_EQ(tr("yes"_phrase), "Yes");
}

TEST_F(Languages, AnEnabledTextFollowsTheLanguage) {
    choose("EN");
    const auto text = makeText();
    text->object()->add<UppercaseHelper>();
    const auto label = text->object()->add<VarrelLocalizedText>("error"_phrase);
    // The change applies to the Russian text, 40 - 6 = 34, and the German text is back at 40, so
    // it is counted from the original size and does not add up over switches.
    label->deltaSize = -6;
    VarrelLocalizationLoader::LoadFromSource("RU");
    EXPECT_EQ(text->text(), "ERROR");

    choose("RU");
    EXPECT_EQ(text->text(), "ОШИБКА");
    EXPECT_EQ(text->style().size, 34);

    // A disabled label keeps its old words through a switch and catches up when it is enabled.
    label->setEnabled(false);
    choose("DE");
    EXPECT_EQ(text->text(), "ОШИБКА");
    label->setEnabled(true);
    EXPECT_EQ(text->text(), "FEHLER");
    EXPECT_EQ(text->style().size, 40);
}

TEST_F(Languages, ValuesFillTheirPlacesAndNothingElse) {
    download("EN", "need = Need {0} more");
    choose("EN");
    const auto text = makeText();
    text->object()->add<LocalizedMappingText>("need"_phrase)->updateValues({"5"});
    EXPECT_EQ(text->text(), "Need 5 more");
    EXPECT_EQ(tr("need"_phrase, 12), "Need 12 more");
    // The value "{1}" put in for {0} is not filled a second time. {2} has no value, {x} is no
    // number and the last brace is never closed, so these three stay as written.
    EXPECT_EQ(formatPhrase("{1}{0} {2} {x} {0", {"{1}", "b"}), "b{1} {2} {x} {0");
}

TEST_F(Languages, LetterCase) {
    using enum UppercaseHelper::Method;
    // None lowers the whole text, and the two first-letter methods also lower the letters they do
    // not raise. Raising ß gives two letters, so the result can be longer than the input.
    EXPECT_EQ(UppercaseHelper::convert("ĐANG tải", None), "đang tải");
    EXPECT_EQ(UppercaseHelper::convert("ещё РАЗ", FirstLetter), "Ещё раз");
    EXPECT_EQ(UppercaseHelper::convert("não há", FirstLetterFull), "Não Há");
    EXPECT_EQ(UppercaseHelper::convert("schließen", All), "SCHLIESSEN");
}

TEST_F(Languages, AScenesOwnTableDetectsTheLanguageAndWinsWhileItIsEnabled) {
    // The fields are set inside the build function, so they are in place when the table picks its
    // language. Both cultures name "en"; DE, the one this table has a word for, is chosen.
    const Object own = instantiate(
        [](Object root) {
            const auto table = root->add<VarrelLocalization>();
            table->SaveLanguage = false;
            table->DetectLanguage = VarrelLocalization::DetectType::CurrentCulture;
            table->Cultures = {{"PT", "en"}, {"DE", "en"}};
            table->AddTranslation("DE", "yes") = "Jawohl";
        },
        Scenes::mainRoot());
    EXPECT_EQ(VarrelLocalization::CurrentLanguage(), "DE");
    VarrelLocalization::SetCurrentLanguage("RU");
    EXPECT_FALSE(Prefs::has("VarrelLocalization.CurrentLanguage"));

    // A second table with the same phrase does not displace the scene's own. Its "Ja" shows once
    // the first table's object is inactive, and the label changes without a new language being
    // set.
    makeObject()->add<VarrelLocalization>()->AddTranslation("DE", "yes") = "Ja";
    VarrelLocalization::SetCurrentLanguage("DE");
    const auto text = makeText();
    text->object()->add<VarrelLocalizedText>("yes"_phrase);
    EXPECT_EQ(text->text(), "Jawohl");
    own->setActive(false);
    EXPECT_EQ(text->text(), "Ja");
}

TEST_F(Languages, WordsBeforeAnyLanguageIsLoadedComeInTheDesktopsLanguageOrInEnglish) {
    const std::pair<const char*, const char*> desktops[] = {
        {"de", "Abbrechen"}, {"id", "Batal"},  {"pt", "Cancelar"}, {"ru", "Отмена"},
        {"vi", "Hủy"},       {"en", "Cancel"}, {"fr", "Cancel"},   {"he", "Cancel"},
    };
    // No table has been loaded here. French and Hebrew desktops get English, and asking for a word
    // neither sets a current language nor stores one.
    for (const auto& [desktop, cancel] : desktops) {
        EXPECT_EQ(trIn(LanguageHelper::gameLanguage(desktop), "cancel"_phrase), cancel) << desktop;
    }
    EXPECT_EQ(VarrelLocalization::CurrentLanguage(), "");
    EXPECT_FALSE(Prefs::has("VarrelLocalization.CurrentLanguage"));
}

}  // namespace
}  // namespace vrillo
