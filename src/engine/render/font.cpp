/*
 * Opens the game's font files and turns characters into glyphs in one atlas that all weights
 * share. A weight is loaded when it is first asked for, and a character is looked up, outlined and
 * cached when it is first used. FreeType supplies the outlines and stb_truetype the kerning, both
 * reading the same bytes in memory.
 */
#include "engine/render/font.h"

#include <array>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <stb_truetype.h>
#include <unicode/uchar.h>

#include "engine/base/state.h"
#include "engine/render/atlas.h"
#include "engine/render/desktop_fonts.h"
#include "engine/render/glyph_outline.h"

namespace vrillo {
namespace {

// Indexed by the value of FontWeight and used in the file names, so the order must follow that
// enum.
constexpr std::array WEIGHT_NAMES{"Medium", "Bold", "ExtraBold"};
/// Of the em, as FreeType's synthetic bold: a desktop font without a bold face is thickened this much for ours.
constexpr float EMBOLDENING = 1.0F / 24;

struct Fonts {
    Atlas atlas{Texture::Kind::Distances};
    std::array<std::optional<Font>, WEIGHT_NAMES.size()> weights;
};

}  // namespace

struct Font::Face {
    // Both libraries keep pointers into these bytes. As the first member they are freed last,
    // after FreeType has let go of its face.
    Bytes file;
    /// Owns `outlines`.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, &FT_Done_FreeType};
    FT_Face outlines = nullptr;
    /// FreeType does not read the table in which the font keeps its kerning.
    stbtt_fontinfo pairs{};
    float emsPerUnit = 0;
};

Font::Font(const std::filesystem::path& path, FontWeight weight) : face_(std::make_unique<Face>()), weight_(weight) {
    std::error_code readError;
    const Bytes& file = face_->file = readFile(path, readError).value_or(Bytes());
    if (readError) throw std::runtime_error("cannot open the font " + path.string() + ": " + readError.message());
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    face_->library.reset(library);
    if (FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), 0, &face_->outlines) != 0 ||
        stbtt_InitFont(&face_->pairs, file.data(), 0) == 0) {
        throw std::runtime_error("cannot open the font " + path.string());
    }
    face_->emsPerUnit = 1 / static_cast<float>(face_->outlines->units_per_EM);
}

// Defined here because the unique_ptr can only delete Face where that type is complete.
Font::~Font() = default;

Font& Font::get(FontWeight weight) {
    const auto index = static_cast<std::size_t>(weight);
    std::optional<Font>& font = state<Fonts>().weights.at(index);
    // If loading throws, the slot stays empty and the next call tries again.
    if (!font) font.emplace(builtinDir() / "fonts" / fmt::format("Inter-{}.otf", WEIGHT_NAMES.at(index)), weight);
    return *font;
}

const Glyph& Font::glyph(char32_t character) {
    const auto known = glyphs_.find(character);
    // The map's elements stay where they are when it grows, so references handed out earlier
    // remain valid.
    return known != glyphs_.end() ? known->second : glyphs_.emplace(character, load(character)).first->second;
}

float Font::kerning(const Glyph& left, const Glyph& right) const {
    // The index of a borrowed glyph counts in another font's file and would pick an unrelated pair
    // here.
    if (left.borrowed || right.borrowed) return 0;
    // The table holds font units: at 2048 to the em, -100 becomes about -0.049 of the font size.
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face_->pairs, left.index, right.index)) * face_->emsPerUnit;
}

Glyph Font::load(char32_t character) const {
    Atlas& atlas = state<Fonts>().atlas;
    const unsigned index = FT_Get_Char_Index(face_->outlines, character);
    // Index 0 means that this font lacks the character. Control characters and the space never
    // start a search of the desktop.
    if (index != 0 || character <= ' ') return outlineGlyph(face_->outlines, index, atlas);
    // Marks that steer the text, such as the one that asks for an emoji's colours, are not shown.
    if (u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0) return {};
    const std::optional<DesktopFace> desktop = desktopFaceFor(character, weight_);
    if (!desktop) return outlineGlyph(face_->outlines, 0, atlas);
    Glyph glyph = outlineGlyph(desktop->face, FT_Get_Char_Index(desktop->face, character), atlas,
                               desktop->embolden ? EMBOLDENING : 0);
    glyph.borrowed = true;
    return glyph;
}

}  // namespace vrillo
