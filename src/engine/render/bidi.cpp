/*
 * Puts the characters of one line where a reader meets them, by way of ICU's bidirectional
 * algorithm. ICU counts UTF-16 units and the line counts characters, so a table leads from units
 * back to slots. The slots keep their order in the span; what changes is their pen and, for
 * mirrored ones, the character.
 */
#include "engine/render/bidi.h"

#include <memory>
#include <vector>

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace vrillo {

Reading readingOf(char32_t character) {
    switch (u_charDirection(static_cast<UChar32>(character))) {
        case U_LEFT_TO_RIGHT: return Reading::LeftToRight;
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC: return Reading::RightToLeft;
        default: return Reading::Either;
    }
}

void reorderForReading(std::span<LineSlot> line, bool paragraphRightToLeft) {
    icu::UnicodeString units;
    std::vector<std::size_t> slotOfUnit;
    for (std::size_t i = 0; i < line.size(); ++i) {
        units.append(static_cast<UChar32>(line[i].character));
        // A character above U+FFFF adds two units, and both entries get the same slot: such a
        // character followed by a letter gives 0, 0, 1.
        slotOfUnit.resize(static_cast<std::size_t>(units.length()), i);
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_openSized(units.length(), 0, &status),
                                                              &ubidi_close);
    ubidi_setPara(bidi.get(), units.getBuffer(), units.length(), paragraphRightToLeft ? 1 : 0, nullptr, &status);
    std::vector<std::int32_t> logicalOfVisual(units.length());
    ubidi_getVisualMap(bidi.get(), logicalOfVisual.data(), &status);
    // ICU calls return at once when the status already holds a failure, so this one test covers
    // them, and the slots are still untouched.
    if (U_FAILURE(status)) return;

    float pen = 0;
    for (std::size_t visual = 0; visual < logicalOfVisual.size(); ++visual) {
        const std::int32_t unit = logicalOfVisual[visual];
        // The two halves of a pair of surrogates stand together.
        if (visual > 0 && slotOfUnit[unit] == slotOfUnit[logicalOfVisual[visual - 1]]) continue;
        LineSlot& slot = line[slotOfUnit[unit]];
        slot.pen = pen;
        pen += slot.width;
        const auto mirror = static_cast<char32_t>(u_charMirror(static_cast<UChar32>(slot.character)));
        slot.mirrored = (ubidi_getLevelAt(bidi.get(), unit) & 1) != 0 && mirror != slot.character;
        if (slot.mirrored) slot.character = mirror;
    }
}

}  // namespace vrillo
