/*
 * Loads a glyph's outline, turns its curves into straight segments and gives the atlas a painter
 * that makes a distance field of them. outlineGlyph works in font units first: it thickens the
 * outline if asked and measures its cell, and only then lets Flattener walk it, since the segments
 * are placed from the cell's top left corner. The outline lies in the face's glyph slot, which the
 * next load overwrites, so the painter owns its segments.
 */
#include "engine/render/glyph_outline.h"

#include <utility>
#include <vector>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/render/atlas.h"
#include "engine/render/distance_field.h"

namespace vrillo {
namespace {

/// In atlas pixels: curves are followed by straight pieces of about this length.
constexpr float CURVE_STEP = 2.5F;

/// Turns a glyph's curves into segments, in pixels from the top left of its cell.
struct Flattener {
    float scale;
    Vec2 topLeft;
    Vec2 pen{0};
    std::vector<Segment> segments;

    // Font heights grow upwards and the cell's rows downwards, hence the -1: with the cell's top
    // at 30, a point at height 22 lands 8 pixels down.
    Vec2 place(const FT_Vector* p) const { return (Vec2(p->x, p->y) * scale - topLeft) * Vec2(1, -1); }

    int line(Vec2 to) {
        segments.push_back({std::exchange(pen, to), to});
        return 0;
    }

    int curve(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = pen;
        // Counted by the chord, not the arc: ends 10 pixels apart give 6 pieces. The least is 2,
        // so that a curve that returns to its start keeps its bulge.
        const int steps = 2 + static_cast<int>(glm::distance(a, d) / CURVE_STEP);
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const float s = 1 - t;
            line(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        return line(d);
    }

    void follow(FT_Outline& outline) {
        using Point = const FT_Vector*;
        static constexpr auto SELF = [](void* user) -> Flattener& { return *static_cast<Flattener*>(user); };
        const FT_Outline_Funcs calls{
            .move_to =
                [](Point to, void* user) {
                    SELF(user).pen = SELF(user).place(to);
                    return 0;
                },
            .line_to = [](Point to, void* user) { return SELF(user).line(SELF(user).place(to)); },
            .conic_to =
                [](Point control, Point to, void* user) {
                    Flattener& self = SELF(user);
                    const Vec2 pull = self.place(control) * 2.0F;
                    // The same quadratic curve written as a cubic: from (0, 0) by (3, 6) to (6,
                    // 0), the two controls become (2, 4) and (4, 4).
                    return self.curve((self.pen + pull) / 3.0F, (self.place(to) + pull) / 3.0F, self.place(to));
                },
            .cubic_to =
                [](Point first, Point second, Point to, void* user) {
                    Flattener& self = SELF(user);
                    return self.curve(self.place(first), self.place(second), self.place(to));
                }};
        // Closes each contour with a line back to its start. A callback that returned anything but
        // 0 would end the walk early.
        FT_Outline_Decompose(&outline, &calls, this);
    }
};

}  // namespace

Glyph outlineGlyph(FT_Face face, unsigned index, Atlas& atlas, float embolden) {
    Glyph glyph{.index = static_cast<int>(index)};
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return glyph;
    }
    FT_Outline& outline = face->glyph->outline;
    const float emsPerUnit = 1 / static_cast<float>(face->units_per_EM);
    const auto thickening = static_cast<FT_Pos>(embolden * static_cast<float>(face->units_per_EM));
    glyph.advance = static_cast<float>(face->glyph->metrics.horiAdvance + thickening) * emsPerUnit;
    if (outline.n_points == 0) return glyph;
    // Comes before the box is measured, so that the cell has room for the thicker strokes. It
    // moves only the points, which is why the advance was widened separately.
    if (thickening > 0) FT_Outline_EmboldenXY(&outline, thickening, thickening);

    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    const float scale = emsPerUnit * Glyph::EM;
    const Rect cell =
        Rect{glm::floor(Vec2(box.xMin, box.yMin) * scale), glm::ceil(Vec2(box.xMax, box.yMax) * scale)}.grown(
            Glyph::SPREAD);
    Flattener flattener{scale, {cell.min.x, cell.max.y}};
    flattener.follow(outline);

    const glm::ivec2 size(cell.size());
    glyph.bounds = {cell.min / float{Glyph::EM}, cell.max / float{Glyph::EM}};
    glyph.sprite = atlas.add(size, 0, size, [segments = std::move(flattener.segments), size] {
        return distanceField(segments, size, Glyph::SPREAD);
    });
    return glyph;
}

}  // namespace vrillo
