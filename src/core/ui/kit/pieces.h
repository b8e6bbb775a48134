#pragma once

#include <string>
#include <string_view>

#include "core/localisation/phrase.h"
#include "core/ui/kit/style.h"
#include "engine/ui/image.h"

namespace vrillo {

/// What a label says: a phrase, which follows the language, or a fixed text.
struct Caption {
    Caption() = default;
    Caption(Phrase name) : phrase(name) {}
    Caption(std::string fixed) : text(std::move(fixed)) {}
    Caption(const char* fixed) : text(fixed) {}

    Phrase phrase;
    std::string text;
};

namespace Kit {

Handle<Text> label(Object parent, std::string name, const Caption& caption, const TextStyle& style,
                   const Placement& place);
/// Changes what any label says, from a phrase to a fixed text or back.
void setCaption(Handle<Text> label, const Caption& caption);

/// One of assets/icons, by its name there. Line icons are white and take the tint.
Handle<Image> icon(Object parent, std::string name, std::string_view drawing, const Placement& place,
                   Color tint = WHITE);

/// Blocks the pointer.
Handle<Shape> shape(Object parent, std::string name, const ShapeStyle& style, const Placement& place);
Object card(Object parent, std::string name, const Placement& place);
Handle<Glow> glow(Object parent, std::string name, Color color, const Placement& place);

/// A small pill as wide as its text, such as "NEW RECORD" or a count on an icon. Returns the pill.
Object badge(Object parent, std::string name, const Caption& caption, Color color, const Placement& place);

/// A track with a child "Fill", whose `fillAmount` is the progress. Returns the fill.
Handle<Shape> progressBar(Object parent, std::string name, const Placement& place);

/// An icon, "Icon", and a number or text, "Text", side by side. Returns the text.
Handle<Text> amount(Object parent, std::string name, std::string_view drawing, const TextStyle& style,
                    const Placement& place);

/// Three small stars, to be lit by `showStars`.
Object starRow(Object parent, std::string name, const Placement& place);
void showStars(Object row, int count);

/// A black record with a coloured middle, its child "Label".
Object record(Object parent, std::string name, Color labelColor, const Placement& place);

}  // namespace Kit

}  // namespace vrillo
