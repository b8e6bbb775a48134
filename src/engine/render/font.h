#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"

namespace vrillo {

/// Lengths are fractions of the font size.
struct Glyph {
    /// Pixels to the em in the atlas, and how many of them its distances reach around the outline.
    static constexpr int EM = 80;
    static constexpr int SPREAD = 10;

    /// 0 for the box that stands for a character that no font has, and for a mark that shows nothing.
    int index = 0;
    float advance = 0;
    /// Its sprite's rectangle around the pen, the spread included.
    Rect bounds;
    /// Empty for white space.
    Sprite sprite;
    /// From a font of the desktop, which does not kern with ours.
    bool borrowed = false;
};

/// One weight of the game's typeface, as distance fields that stay sharp at any size. A letter that it lacks comes
/// from a font of the desktop that has it, or else shows as a box.
class Font {
public:
    static constexpr float CAP_HEIGHT = 0.727F;

    /// Throws when the font file is missing.
    static Font& get(FontWeight weight);

    Font(const std::filesystem::path& path, FontWeight weight);
    ~Font();

    /// Lives as long as the game. The desktop's fonts are searched once for each letter that this one lacks.
    const Glyph& glyph(char32_t character);
    float kerning(const Glyph& left, const Glyph& right) const;

private:
    struct Face;

    Glyph load(char32_t character) const;

    std::unique_ptr<Face> face_;
    FontWeight weight_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace vrillo
