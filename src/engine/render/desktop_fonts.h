#pragma once

#include <optional>

#include "engine/render/text_layout.h"

struct FT_FaceRec_;

namespace vrillo {

/// A font of the desktop, for the letters that the game's own fonts lack.
struct DesktopFace {
    FT_FaceRec_* face;
    /// The font lacks the weight that was asked for, so its strokes are to be thickened.
    bool embolden;
};

/// The outline font that fontconfig finds nearest to a sans-serif of that weight among the desktop's fonts that have
/// the character; none when no installed font has it as an outline. Reads the desktop's font configuration on first
/// use and searches it at each call, so callers keep the answer. The face lives as long as the game.
std::optional<DesktopFace> desktopFaceFor(char32_t character, FontWeight weight);

}  // namespace vrillo
