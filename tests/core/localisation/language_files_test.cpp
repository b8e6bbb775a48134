/*
 * Compares the language files with the phrases that the sources ask for, and checks the rules of
 * the file format. The names come from a text search through the source folder, so a phrase newly
 * used in code is checked without a change here.
 */
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/localisation/language_file.h"
#include "core/localisation/language_helper.h"
#include "engine/base/files.h"

namespace vrillo {
namespace {

using Names = std::set<std::string>;

Names phrasesInTheSources() {
    constexpr std::string_view SUFFIX = "\"_phrase";
    Names names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VRILLO_SOURCE_DIR "/src")) {
        const std::string code = readTextFile(entry.path()).value_or("");
        // The suffix starts with the closing quote, so end is the index of that quote and the
        // search backwards from end - 1 finds the opening one. An empty literal gives start == end
        // and is skipped.
        for (auto end = code.find(SUFFIX); end != std::string::npos; end = code.find(SUFFIX, end + 1)) {
            const auto start = code.rfind('"', end - 1) + 1;
            if (start < end) names.insert(code.substr(start, end - start));
        }
    }
    return names;
}

// As a set, so a translation may reorder or repeat them: "{0} of {1}" matches "{1}: {0}".
Names placeholders(const std::string& text) {
    static const std::regex PLACEHOLDER(R"(\{[^}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), PLACEHOLDER), std::sregex_token_iterator()};
}

TEST(LanguageFiles, HoldEveryPhraseThatTheGameAsksForWithTheSamePlaceholders) {
    const Names asked = phrasesInTheSources();
    // A search that found nothing would leave the loops without work and the test would pass; a
    // known name rules that out.
    ASSERT_TRUE(asked.contains("network_error_msg"));
    PhraseTable english = readBuiltinLanguage("EN");
    for (const char* language : LanguageHelper::LANGUAGES) {
        PhraseTable phrases = readBuiltinLanguage(language);
        for (const std::string& name : asked) {
            EXPECT_NE(phrases[name], "") << language << ".txt lacks " << name;
            EXPECT_EQ(placeholders(phrases[name]), placeholders(english[name])) << language << ".txt: " << name;
        }
    }
}

TEST(LanguageFiles, NameEachPhraseOnce) {
    // Reads the raw lines, since a parsed table keeps one value for each name and would hide a
    // repetition.
    static const std::regex NAME(R"(^\s*([A-Za-z0-9_.]+)\s*=)");
    for (const char* language : LanguageHelper::LANGUAGES) {
        const auto file =
            std::filesystem::path(VRILLO_SOURCE_DIR "/assets/languages") / (std::string(language) + ".txt");
        std::istringstream lines(readTextFile(file).value_or(""));
        Names seen;
        std::smatch match;
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_search(line, match, NAME)) {
                EXPECT_TRUE(seen.insert(match[1]).second) << file << ": " << match[1];
            }
        }
        // A file that cannot be read counts as empty text, which has no repetitions either.
        EXPECT_FALSE(seen.empty()) << file;
    }
}

TEST(LanguageFiles, Format) {
    const PhraseTable expected{
        {"title", "Hello"}, {"a", "x // y"}, {"msg", "one\ntwo"}, {"key", "value"}, {"sum", "1 = 1"}};
    // Only the last pair of slashes starts a remark, so "x // y // z" keeps "x // y". Lines may
    // end in \r\n, \r or \n, the later "key" wins, "tight" is dropped for want of spaces around
    // its sign, and "sum" is split at the first sign.
    EXPECT_EQ(parseLanguageFile("\xEF\xBB\xBFtitle = Hello // greeting\r\na = x // y // z\rmsg = one\\ntwo\n\n"
                                "key = old\n  key   =   value  \ntight=ignored\nsum = 1 = 1"),
              expected);
}

}  // namespace
}  // namespace vrillo
