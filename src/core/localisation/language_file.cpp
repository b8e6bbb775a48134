/*
 * Turns language files into tables of phrases and chooses between the downloaded and the built-in
 * copy. Both readers fetch the text through `readLanguageText` and parse it with
 * `parseLanguageFile`. An empty table is the sign of an unusable file: for a downloaded copy it
 * leads on to the built-in one, for the built-in one to a log entry.
 */
#include "core/localisation/language_file.h"

#include <algorithm>

#include "core/settings/constant.h"
#include "core/util/text.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vrillo {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// The spaces count: a line with `name=text` has no separator and is skipped.
constexpr std::string_view SEPARATOR = " = ";
constexpr std::string_view NEW_LINE = "\\n";
// With the spaces required, slashes inside a word or an address do not start a comment.
constexpr std::string_view COMMENT = " // ";

std::string parseText(std::string_view written) {
    std::string text(trimmed(written));
    // Each backslash and n, two characters in the file, become one line break. The search resumes
    // at the break just written, which cannot match again.
    for (auto at = text.find(NEW_LINE); at != std::string::npos; at = text.find(NEW_LINE, at)) {
        text.replace(at, NEW_LINE.size(), "\n");
    }
    // The last marker counts, so `A // B // note` keeps `A // B`.
    const auto comment = text.rfind(COMMENT);
    return comment == std::string::npos ? text : std::string(trimmed(std::string_view(text).substr(0, comment)));
}

std::optional<std::string> readLanguageText(const std::filesystem::path& root, std::string_view code,
                                            std::error_code& error) {
    const auto path = pathInside(root / Constant::LOCALIZATION_FOLDER, std::string(code) + ".txt");
    // Without a path inside the folder nothing is opened, and the caller gets an error as for a
    // failed read.
    if (path) return readTextFile(*path, error);
    error = std::make_error_code(std::errc::invalid_argument);
    return std::nullopt;
}

}  // namespace

PhraseTable parseLanguageFile(std::string_view content) {
    if (content.starts_with(BYTE_ORDER_MARK)) content.remove_prefix(BYTE_ORDER_MARK.size());
    PhraseTable phrases;
    while (!content.empty()) {
        const std::string_view line = content.substr(0, content.find_first_of("\r\n"));
        // Skips the line and one end character. The last line may have none, and removing more
        // than is left would be undefined. After "\r\n" an empty line remains, which is skipped
        // for want of a separator.
        content.remove_prefix(std::min(line.size() + 1, content.size()));
        const auto separator = line.find(SEPARATOR);
        if (separator == std::string_view::npos) continue;
        // The first separator splits the line, so later ones belong to the text. When a name
        // occurs twice, the later line wins.
        phrases[std::string(trimmed(line.substr(0, separator)))] = parseText(line.substr(separator + SEPARATOR.size()));
    }
    return phrases;
}

PhraseTable readBuiltinLanguage(std::string_view code) {
    std::error_code error;
    const auto text = readLanguageText(builtinDir(), code, error);
    PhraseTable phrases = parseLanguageFile(text.value_or(""));
    // A file that could not be opened, as when the game may open no more, is not called damaged.
    if (!text && isTooManyFiles(error)) {
        logError("The language file for \"{}\" cannot be read: {}", code, error.message());
    } else if (phrases.empty()) {
        logError("The language file for \"{}\" is missing or damaged", code);
    }
    return phrases;
}

PhraseTable readLanguage(std::string_view code) {
    // A missing download is an ordinary case, so its error is not logged.
    std::error_code ignored;
    if (const auto downloaded = readLanguageText(dataDir(), asciiUpper(code), ignored)) {
        PhraseTable phrases = parseLanguageFile(*downloaded);
        // An empty table would leave the game without texts, so the built-in file is read instead.
        if (!phrases.empty()) return phrases;
        logError("The downloaded language file for \"{}\" is damaged", code);
    }
    return readBuiltinLanguage(code);
}

}  // namespace vrillo
