/*
 * Finds an installed font for a single character through fontconfig and opens it with FreeType.
 * The search builds a pattern, takes the nearest match and then checks that it has the character
 * as an outline, since a match is merely the best on offer. The configuration, the library and the
 * opened faces stay in shared state, so a face is opened once however many characters lead to it.
 */
#include "engine/render/desktop_fonts.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include "engine/base/log.h"
#include "engine/base/state.h"

namespace vrillo {
namespace {

// Indexed by the value of FontWeight, so the two must keep the same order.
constexpr std::array FONTCONFIG_WEIGHTS{FC_WEIGHT_MEDIUM, FC_WEIGHT_BOLD, FC_WEIGHT_EXTRABOLD};
constexpr const char* FAMILY = "sans-serif";

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The handle stays null when FreeType cannot start, and desktopFaceFor() then finds nothing.
FT_Library newLibrary() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

struct DesktopFonts {
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(), &FcConfigDestroy};
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{newLibrary(), &FT_Done_FreeType};
    /// By file and index within it; `library` owns them. None for a file that FreeType cannot open.
    std::map<std::pair<std::string, int>, FT_Face> faces;

    FT_Face open(const std::string& file, int index) {
        // The null entry goes in before the file is opened. A file that fails keeps it, so later
        // calls return null at once and log no second warning.
        const auto [known, isNew] = faces.try_emplace({file, index}, nullptr);
        if (!isNew) return known->second;
        if (FT_New_Face(library.get(), file.c_str(), index, &known->second) == 0) {
            logInfo("Text: letters that the game's fonts lack come from {}", file);
        } else {
            known->second = nullptr;
            logWarning("Text: cannot open the desktop's font {}", file);
        }
        return known->second;
    }
};

Pattern wanted(FcConfig* config, char32_t character, FontWeight weight) {
    Pattern pattern(FcPatternCreate(), &FcPatternDestroy);
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters);
    // The pattern holds its own reference to the set, so this gives up just the local one.
    FcCharSetDestroy(characters);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(FAMILY));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FONTCONFIG_WEIGHTS.at(static_cast<std::size_t>(weight)));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Colour fonts are pictures, which a distance field cannot hold.
    FcPatternAddBool(pattern.get(), FC_COLOR, FcFalse);
    // FcFontMatch() expects both substitutions to have been made: the configuration's rules first,
    // then defaults for what is still unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

bool isTrue(const FcPattern* font, const char* property) {
    FcBool value = FcFalse;
    return FcPatternGetBool(font, property, 0, &value) == FcResultMatch && value == FcTrue;
}

/// The nearest font may still lack the character, when none has it.
bool draws(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    // The character set belongs to the font's pattern and is not to be freed here.
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character) == FcTrue && isTrue(font, FC_OUTLINE) && !isTrue(font, FC_COLOR);
}

}  // namespace

std::optional<DesktopFace> desktopFaceFor(char32_t character, FontWeight weight) {
    DesktopFonts& fonts = state<DesktopFonts>();
    if (!fonts.config || !fonts.library) return std::nullopt;
    const Pattern pattern = wanted(fonts.config.get(), character, weight);
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(fonts.config.get(), pattern.get(), &result), &FcPatternDestroy);
    FcChar8* file = nullptr;
    int index = 0;
    if (!found || !draws(found.get(), character) ||
        FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
        logInfo("Text: no font of the desktop has U+{:04X}", static_cast<std::uint32_t>(character));
        return std::nullopt;
    }
    // A pattern without an index leaves 0, the first face in the file.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    FT_Face face = fonts.open(reinterpret_cast<const char*>(file), index);
    // Glyph 0 is FreeType's answer for a character that the face does not map.
    if (face == nullptr || FT_Get_Char_Index(face, character) == 0) return std::nullopt;
    return DesktopFace{face, isTrue(found.get(), FC_EMBOLDEN)};
}

}  // namespace vrillo
