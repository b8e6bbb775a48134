/*
 * Rewrites the text of the sibling `Text` in the chosen letter case, using ICU with the current
 * culture as its locale. This happens at the start, again one frame later, and whenever
 * `updateAllObjects` is called. The converted text replaces the one it was made from, so the
 * former case is not kept here.
 */
#include "core/localisation/uppercase_helper.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

#include "core/localisation/varrel_localization.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace vrillo {

std::string UppercaseHelper::convert(std::string_view text, Method method) {
    // The locale changes the result: "i" in upper case is "I" under "en" but a dotted "İ" under
    // "tr".
    const icu::Locale culture(VarrelLocalization::CurrentCulture().c_str());
    auto letters = icu::UnicodeString::fromUTF8(text);
    switch (method) {
        case Method::None: letters.toLower(culture); break;
        case Method::FirstLetter:
            // The whole string counts as one word, so "hello WORLD" becomes "Hello world". Without
            // break adjustment only the very first character can be raised: "(hello" stays as it
            // is.
            letters.toTitle(nullptr, culture, U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_BREAK_ADJUSTMENT);
            break;
        case Method::FirstLetterFull: letters.toTitle(nullptr, culture); break;
        case Method::All: letters.toUpper(culture); break;
    }
    std::string converted;
    return letters.toUTF8String(converted);
}

void UppercaseHelper::updateUI() {
    if (const auto text = sibling<Text>()) text->setText(convert(text->text(), method));
}

void UppercaseHelper::updateAllObjects() {
    for (const auto& helper : findComponents<UppercaseHelper>()) helper->updateUI();
}

void UppercaseHelper::onStart() {
    updateUI();
    startRoutine(updateNextFrame());
}

Routine UppercaseHelper::updateNextFrame() {
    // Catches a text that was set after `onStart` in the same frame.
    co_await nextFrame();
    updateUI();
}

}  // namespace vrillo
