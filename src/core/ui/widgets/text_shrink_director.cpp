/*
 * Shortens a text in place, then arranges the row around it for the new width.
 */
#include "core/ui/widgets/text_shrink_director.h"

#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace vrillo {
namespace {

// Counts code points, not bytes, and cuts just before the first one too many, so none is split:
// "éa" with a count of 1 gives "é", two bytes.
std::string firstCharacters(const std::string& utf8, int count) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const bool continuesCharacter = (static_cast<unsigned char>(utf8[i]) & 0xC0U) == 0x80U;
        if (!continuesCharacter && count-- == 0) return utf8.substr(0, i);
    }
    return utf8;
}

}  // namespace

void TextShrinkDirector::shrink() const {
    if (numChars <= 0) return;
    textObject->setText(firstCharacters(textObject->text(), numChars));
    if (const auto row = object()->getInParents<HorizontalLayout>()) updateLayout(*row->object());
}

}  // namespace vrillo
