#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vrillo {

/// Texts by phrase name.
using PhraseTable = std::map<std::string, std::string, std::less<>>;

/// Reads lines of the form `name = text // comment`, where \n in the text is a line break. Other lines are skipped.
PhraseTable parseLanguageFile(std::string_view content);

/// A file that is missing or holds no phrase is logged and gives an empty table.
PhraseTable readBuiltinLanguage(std::string_view code);
/// The downloaded copy in the data folder when there is a usable one, else the built-in file.
PhraseTable readLanguage(std::string_view code);

}  // namespace vrillo
