#pragma once

#include "engine/render/font.h"

struct FT_FaceRec_;

namespace vrillo {

class Atlas;

/// The glyph of a FreeType face at that index, its outline as a distance field on the atlas. `embolden` thickens the
/// strokes by that share of the em, for a face that lacks the weight asked for. A glyph that cannot be loaded as an
/// outline keeps only its index.
Glyph outlineGlyph(FT_FaceRec_* face, unsigned index, Atlas& atlas, float embolden = 0);

}  // namespace vrillo
