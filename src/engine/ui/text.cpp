/*
 * Finds the largest text size that fits a frame, and cuts the text if even the least size is too
 * large. `fitInto` does this lazily and keeps the result in `layout_` until the frame changes or
 * `invalidate` clears it. Each `tryLayout` overwrites `layout_`, so every search has to end by
 * laying out its choice again.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <vector>

namespace vrillo {
namespace {

constexpr float DEFAULT_MIN_SCALE = 0.6F;
/// In canvas units. A frame that was sized to the text must hold it, whatever the rounding.
constexpr float TOLERANCE = 0.5F;
/// The search for the largest size that fits ends within this part of the full size.
constexpr float SIZE_PRECISION = 0.015F;
constexpr std::string_view ELLIPSIS = "…";
constexpr std::array LINE_ALIGNS{TextAlign::Left, TextAlign::Centre, TextAlign::Right};

std::string cutAt(std::string_view text, std::size_t length) {
    text = text.substr(0, length);
    // If nothing but spaces is left, `npos + 1` wraps to 0 and only the ellipsis remains.
    return std::string(text.substr(0, text.find_last_not_of(" \n") + 1)).append(ELLIPSIS);
}

}  // namespace

Text::Text(std::string text, const TextStyle& style) : Copyable(style.color), text_(std::move(text)), style_(style) {}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    invalidate();
}

TextStyle Text::style() const {
    TextStyle style = style_;
    // `color` can be changed directly on the graphic, so it overrides the stored style.
    style.color = color;
    return style;
}

void Text::setStyle(const TextStyle& style) {
    style_ = style;
    color = style.color;
    invalidate();
}

void Text::invalidate() {
    // Both caches depend on the text and style; an empty optional equals no frame or width, which
    // forces new work.
    frame_.reset();
    measuredAt_.reset();
    if (object()) object()->markLayoutStale();
}

TextFormat Text::format(float size, float width) const {
    return {.weight = style_.weight,
            .size = size,
            .align = LINE_ALIGNS[static_cast<std::size_t>(style_.align) % LINE_ALIGNS.size()],
            .wrapWidth = style_.wrap && width > 0 ? width + TOLERANCE : 0,
            .lineHeight = style_.lineHeight,
            .letterSpacing = style_.letterSpacing};
}

Vec2 Text::preferredSize() {
    const float width = style_.wrap ? object()->width() : 0;
    if (measuredAt_ == width) return preferred_;
    measuredAt_ = width;
    preferred_ = measureText(text_, format(style_.size, 0));
    // Only a text wider than the object wraps, so only then is the height measured again.
    if (width > 0 && preferred_.x > width) preferred_.y = measureText(text_, format(style_.size, width)).y;
    return preferred_;
}

float Text::fittedSize() {
    fitInto(object()->size());
    return layout_.fontSize;
}

bool Text::wasCut() {
    fitInto(object()->size());
    return cut_;
}

const TextLayout& Text::layout() {
    fitInto(object()->size());
    return layout_;
}

bool Text::tryLayout(std::string_view text, float size, Vec2 frame) {
    layout_.set(text, format(size, frame.x));
    // The leading above the first line and below the last may stand out.
    const float height = layout_.size.y - (style_.lineHeight - 1) * size;
    return (frame.x <= 0 || layout_.size.x <= frame.x + TOLERANCE) && (frame.y <= 0 || height <= frame.y + TOLERANCE);
}

void Text::fitInto(Vec2 frame) {
    if (frame_ == frame) return;
    frame_ = frame;
    cut_ = false;
    // A size that breaks a word is refused here, though the least size may do so.
    const auto fitsWell = [&](float size) { return tryLayout(text_, size, frame) && !layout_.brokeWord; };
    if (fitsWell(style_.size)) return;

    float fitting = style_.minSize > 0 ? std::min(style_.minSize, style_.size) : style_.size * DEFAULT_MIN_SCALE;
    // However low the frame, one line is shown.
    if (frame.y > 0) frame.y = std::max(frame.y, fitting);
    if (!tryLayout(text_, fitting, frame)) return cutToFit(fitting, frame);
    // Halves the gap between an accepted size and one that is too large. From 44 with the default
    // least size of 26.4, the gap of 17.6 falls below 0.66 after five rounds.
    for (float tooLarge = style_.size; tooLarge - fitting > style_.size * SIZE_PRECISION;) {
        const float middle = (fitting + tooLarge) / 2;
        (fitsWell(middle) ? fitting : tooLarge) = middle;
    }
    // The last size tried may have been one that was too large.
    tryLayout(text_, fitting, frame);
}

void Text::cutToFit(float size, Vec2 frame) {
    cut_ = true;
    // A copy, because `tryLayout` replaces the glyphs while the search still reads them.
    const std::vector<PlacedGlyph> glyphs = layout_.glyphs;
    // A binary search over cuts just before each glyph, which takes it that once a cut is too
    // long, all longer ones are too.
    const auto firstTooLong = std::partition_point(glyphs.begin(), glyphs.end(), [&](const PlacedGlyph& glyph) {
        return tryLayout(cutAt(text_, glyph.byteOffset), size, frame);
    });
    tryLayout(firstTooLong == glyphs.begin() ? "" : cutAt(text_, std::prev(firstTooLong)->byteOffset), size, frame);
}

void Text::draw(DrawList& list, const DrawState& state) {
    if (text_.empty()) return;
    fitInto(state.rect.size());
    // Shares out the space left over: a fraction of 0.5 puts half of it before the text.
    const Vec2 bottomLeft = state.rect.min + (state.rect.size() - layout_.size) * fractionOf(style_.align);
    const Vec2 topLeft = bottomLeft + Vec2(0, layout_.size.y);
    list.alpha *= color.a;
    const Shadow& shadow = style_.shadow;
    if (shadow.color.a > 0) list.text(layout_, topLeft + shadow.offset, shadow.color, 0, shadow.blur);
    if (style_.outline.width > 0) list.text(layout_, topLeft, state.shade(style_.outline.color), style_.outline.width);
    list.text(layout_, topLeft, state.shade(color.withAlpha(1)));
}

}  // namespace vrillo
