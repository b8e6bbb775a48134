#pragma once

#include <optional>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/shape.h"

namespace vrillo {

struct TextStyle {
    float size = 44;
    FontWeight weight = FontWeight::Bold;
    Color color = WHITE;
    Align align = Align::Centre;
    bool wrap = false;
    /// The size to which it may shrink before it is cut; 0 for 60% of `size`.
    float minSize = 0;
    /// Both are multiples of the size.
    float lineHeight = 1.2F;
    float letterSpacing = 0;
    /// Around the outside of the letters. Its width and the shadow's blur go up to a tenth of the size.
    Outline outline{};
    Shadow shadow{};
};

/// UTF-8 text that never leaves its rectangle: it shrinks, and at its least size ends in an ellipsis.
/// A rectangle without a width or a height sets no limit that way.
class Text : public Copyable<Text, Graphic> {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    TextStyle style() const;
    void setStyle(const TextStyle& style);

    /// At its full size: the width without wrapping, and the height at the present width.
    Vec2 preferredSize();
    /// The size at which it is drawn.
    float fittedSize();
    /// Some of it did not fit.
    bool wasCut();
    /// Its glyphs as they are drawn, from the top left of the text.
    const TextLayout& layout();

    std::optional<float> contentSize(Axis axis) override { return along(preferredSize(), axis); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    TextFormat format(float size, float width) const;
    void invalidate();
    void fitInto(Vec2 frame);
    /// Leaves that text laid out at that size, and says whether it is within the frame.
    bool tryLayout(std::string_view text, float size, Vec2 frame);
    void cutToFit(float size, Vec2 frame);

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    /// The frame that `layout_` was made for.
    std::optional<Vec2> frame_;
    bool cut_ = false;
    /// The width for which `preferred_` holds.
    std::optional<float> measuredAt_;
    Vec2 preferred_{0};
};

}  // namespace vrillo
