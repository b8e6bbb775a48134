/*
 * Builds the small parts that controls and frames are made of: labels, icons, shapes, badges,
 * progress bars, stars and records. Each builder adds an object at a placement and attaches a
 * graphic, and the compound ones call the simple ones. Captions go through `setCaption`, which
 * keeps a `VarrelLocalizedText` beside the text in step with it. Badges, star rows and records
 * measure their new object to size their parts, so their placement must give it a real extent.
 */
#include "core/ui/kit/pieces.h"

#include "core/localisation/localized_text.h"
#include "core/ui/kit/place.h"
#include "engine/ui/layout.h"

namespace vrillo {
namespace {

/// A record's body. One graphic draws the grooves, so that a long list of records stays light.
class Vinyl : public Copyable<Vinyl, Graphic> {
public:
    Vinyl() : Copyable(Color::hex(0x080A1F)) {}

    void draw(DrawList& list, const DrawState& state) override {
        constexpr float GROOVE_SPACING = 19;
        constexpr float SHEEN_SWEEP = 38;
        const Vec2 centre = state.rect.centre();
        // The radius comes from the height alone, so the grooves fit the body only in a square
        // place.
        const float radius = state.rect.size().y / 2;
        const float band = radius * 0.42F;
        // The alpha is scaled by the graphic's own, so that sheen and grooves fade along with the
        // body.
        const auto light = [&](float alpha) { return state.shade(Palette::QUIET.withAlpha(alpha * color.a)); };

        list.roundedRect(state.rect, ROUND, state.shade(color));
        // The two glints start 180 degrees apart, so they lie opposite each other.
        for (const float start : {26.0F, 206.0F})
            list.arc(centre, radius * 0.96F, band, start, SHEEN_SWEEP, light(0.06F), false);
        // A record 300 high has a band of 63, hence 3 + 1 = 4 grooves, 15.75 apart. Small records
        // still get two. A step stays below the band, so each groove keeps a radius above 0.48 of
        // the record's, outside the label's 0.46.
        const int grooves = std::max(2, static_cast<int>(band / GROOVE_SPACING) + 1);
        for (int i = 0; i < grooves; ++i) {
            const float step = band * static_cast<float>(i) / static_cast<float>(grooves);
            list.arc(centre, radius * 0.9F - step, 1.6F, 0, 360, light(0.16F), false);
        }
    }
};

}  // namespace

Handle<Text> Kit::label(Object parent, std::string name, const Caption& caption, const TextStyle& style,
                        const Placement& place) {
    const auto text = parent->addChild(std::move(name), place)->add<Text>("", style);
    setCaption(text, caption);
    return text;
}

void Kit::setCaption(Handle<Text> label, const Caption& caption) {
    // A caption without a phrase counts as fixed text, even when that is empty.
    const bool isPhrase = caption.phrase != Phrase();
    const auto localized = label->sibling<VarrelLocalizedText>();
    label->setText(isPhrase ? tr(caption.phrase) : caption.text);
    if (localized) {
        // The phrase is handed over before the component is enabled, so it does not start with the
        // former one.
        if (isPhrase) localized->setPhraseName(caption.phrase);
        // For a fixed text the component is disabled and kept, so a change of language leaves the
        // text alone and a later phrase can use it again.
        localized->setEnabled(isPhrase);
    } else if (isPhrase) {
        label->object()->add<VarrelLocalizedText>(caption.phrase);
    }
}

Handle<Image> Kit::icon(Object parent, std::string name, std::string_view drawing, const Placement& place, Color tint) {
    return parent->addChild(std::move(name), place)->add<Image>(fmt::format("icons/{}", drawing), tint);
}

Handle<Shape> Kit::shape(Object parent, std::string name, const ShapeStyle& style, const Placement& place) {
    return parent->addChild(std::move(name), place)->add<Shape>(style);
}

Object Kit::card(Object parent, std::string name, const Placement& place) {
    return shape(parent, std::move(name), Surface::CARD, place)->object();
}

Handle<Glow> Kit::glow(Object parent, std::string name, Color color, const Placement& place) {
    return parent->addChild(std::move(name), place)->add<Glow>(color);
}

Object Kit::badge(Object parent, std::string name, const Caption& caption, Color color, const Placement& place) {
    const auto pill = shape(parent, std::move(name), {.color = color, .radius = ROUND}, place);
    pill->blocksPointer = false;
    const Object badge = pill->object();
    const float height = badge->height();
    badge->add<HorizontalLayout>(LayoutStyle{.padding = Padding::sides(height * 0.32F)});
    // The least width is the height or the placed width, whichever is larger, so a badge 60 high
    // with a single digit stays a circle and does not become a narrow upright pill.
    badge->add<SizeFitter>(Fit::Width, SizeLimits{.min = {std::max(height, badge->width()), 0}});
    // Green alone stands for brightness: gold has about 0.74 and gets dark text, pink about 0.31
    // and gets light text.
    const bool brightGround = color.g > 0.6F;
    const Face face = Type::TITLE.sized(height * 0.52F).colored(brightGround ? Palette::NIGHT : Palette::TEXT);
    label(badge, "Text", caption, face, Place::sized(0, height));
    return badge;
}

Handle<Shape> Kit::progressBar(Object parent, std::string name, const Placement& place) {
    const auto track = shape(parent, std::move(name), {.color = WHITE.withAlpha(0.14F), .radius = ROUND}, place);
    const ShapeStyle style{.color = Palette::CYAN, .gradient = Gradient{Palette::BLUE}, .radius = ROUND};
    const auto fill = shape(track->object(), "Fill", style, Place::fill());
    // The fill spans the whole track and shows nothing until the caller sets its amount.
    fill->fillAmount = 0;
    return fill;
}

Handle<Text> Kit::amount(Object parent, std::string name, std::string_view drawing, const TextStyle& style,
                         const Placement& place) {
    const Object row = parent->addChild(std::move(name), place);
    row->add<HorizontalLayout>(LayoutStyle{.spacing = style.size * 0.3F, .align = style.align});
    const float side = style.size * 1.3F;
    // The star is a white drawing and needs its gold from the tint, while white leaves other icons
    // as drawn.
    icon(row, "Icon", drawing, Place::sized(side, side), drawing == "star" ? Palette::GOLD : WHITE);
    return label(row, "Text", "0", style, Place::sized(0, side));
}

Object Kit::starRow(Object parent, std::string name, const Placement& place) {
    constexpr int STARS = 3;
    const Object row = parent->addChild(std::move(name), place);
    const float side = row->height();
    // In a row of 200 by 60 the step is (200 - 60) / 2 = 70, so the centres lie at -70, 0 and 70
    // and the outer stars touch the row's ends. Below three times its height in width, the stars
    // overlap.
    const float step = (row->width() - side) / (STARS - 1);
    for (int i = 0; i < STARS; ++i) {
        icon(row, "Star", "star", Place::centre(Vec2(side), {step * static_cast<float>(i - 1), 0}), Palette::UNLIT);
    }
    return row;
}

void Kit::showStars(Object row, int count) {
    // A count of 0 or less lights none, and one above the number of stars lights them all. Each
    // child must have an `Image`, so nothing else belongs in the row.
    for (int i = 0; i < row->childCount(); ++i)
        row->child(i)->get<Image>()->color = i < count ? Palette::GOLD : Palette::UNLIT;
}

Object Kit::record(Object parent, std::string name, Color labelColor, const Placement& place) {
    const Object disc = parent->addChild(std::move(name), place);
    disc->add<Vinyl>();
    shape(disc, "Label", {.color = labelColor, .radius = ROUND}, Place::centre(disc->size() * 0.46F))->blocksPointer =
        false;
    return disc;
}

}  // namespace vrillo
