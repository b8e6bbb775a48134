#include "engine/render/font.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <stb_truetype.h>

#include "engine/base/state.h"
#include "engine/render/atlas.h"
#include "engine/render/distance_field.h"

namespace vrillo {
namespace {

constexpr std::array WEIGHT_NAMES{"Medium", "Bold", "ExtraBold"};
/// In atlas pixels: curves are followed by straight pieces of about this length.
constexpr float CURVE_STEP = 2.5F;

struct Fonts {
    Atlas atlas{Texture::Kind::Distances};
    std::array<std::optional<Font>, WEIGHT_NAMES.size()> weights;
};

/// Turns a glyph's curves into segments, in pixels from the top left of its cell.
struct Flattener {
    float scale;
    Vec2 topLeft;
    Vec2 pen{0};
    std::vector<Segment> segments;

    Vec2 place(const FT_Vector* p) const { return (Vec2(p->x, p->y) * scale - topLeft) * Vec2(1, -1); }

    int line(Vec2 to) {
        segments.push_back({std::exchange(pen, to), to});
        return 0;
    }

    int curve(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = pen;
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
                    return self.curve((self.pen + pull) / 3.0F, (self.place(to) + pull) / 3.0F, self.place(to));
                },
            .cubic_to =
                [](Point first, Point second, Point to, void* user) {
                    Flattener& self = SELF(user);
                    return self.curve(self.place(first), self.place(second), self.place(to));
                }};
        FT_Outline_Decompose(&outline, &calls, this);
    }
};

}  // namespace

struct Font::Face {
    Bytes file;
    /// Owns `outlines`.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, &FT_Done_FreeType};
    FT_Face outlines = nullptr;
    /// FreeType does not read the table in which the font keeps its kerning.
    stbtt_fontinfo pairs{};
    float emsPerUnit = 0;
};

Font::Font(const std::filesystem::path& path) : face_(std::make_unique<Face>()) {
    const Bytes& file = face_->file = readFile(path).value_or(Bytes());
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    face_->library.reset(library);
    if (FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), 0, &face_->outlines) != 0 ||
        stbtt_InitFont(&face_->pairs, file.data(), 0) == 0) {
        throw std::runtime_error("cannot open the font " + path.string());
    }
    face_->emsPerUnit = 1 / static_cast<float>(face_->outlines->units_per_EM);
}

Font::~Font() = default;

Font& Font::get(FontWeight weight) {
    const auto index = static_cast<std::size_t>(weight);
    std::optional<Font>& font = state<Fonts>().weights.at(index);
    if (!font) font.emplace(builtinDir() / "fonts" / fmt::format("Inter-{}.otf", WEIGHT_NAMES.at(index)));
    return *font;
}

const Glyph& Font::glyph(char32_t character) {
    const auto known = glyphs_.find(character);
    return known != glyphs_.end() ? known->second : glyphs_.emplace(character, load(character)).first->second;
}

float Font::kerning(const Glyph& left, const Glyph& right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face_->pairs, left.index, right.index)) * face_->emsPerUnit;
}

Glyph Font::load(char32_t character) const {
    FT_Face face = face_->outlines;
    Glyph glyph{.index = static_cast<int>(FT_Get_Char_Index(face, character))};
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0) return glyph;
    FT_Outline& outline = face->glyph->outline;
    glyph.advance = static_cast<float>(face->glyph->metrics.horiAdvance) * face_->emsPerUnit;
    if (outline.n_points == 0) return glyph;

    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    const float scale = face_->emsPerUnit * Glyph::EM;
    const Rect cell =
        Rect{glm::floor(Vec2(box.xMin, box.yMin) * scale), glm::ceil(Vec2(box.xMax, box.yMax) * scale)}.grown(
            Glyph::SPREAD);
    Flattener flattener{scale, {cell.min.x, cell.max.y}};
    flattener.follow(outline);

    const glm::ivec2 size(cell.size());
    glyph.bounds = {cell.min / float{Glyph::EM}, cell.max / float{Glyph::EM}};
    glyph.sprite = state<Fonts>().atlas.add(size, 0, size, [segments = std::move(flattener.segments), size] {
        return distanceField(segments, size, Glyph::SPREAD);
    });
    return glyph;
}

}  // namespace vrillo
