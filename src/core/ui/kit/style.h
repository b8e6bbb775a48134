#pragma once

#include "engine/ui/shape.h"
#include "engine/ui/text.h"

namespace vrillo {

namespace Palette {
inline constexpr Color SKY_TOP = Color::hex(0x0B0D33);
inline constexpr Color SKY_BOTTOM = Color::hex(0x3A1C7A);
/// Footers, records, and text on a bright ground.
inline constexpr Color NIGHT = Color::hex(0x0A0B2A);
inline constexpr Color CARD = Color::hex(0x1B1F5C);
inline constexpr Color WELL = Color::hex(0x111447);
inline constexpr Color SLATE = Color::hex(0x343B94);
inline constexpr Color TEXT = Color::hex(0xF4F7FF);
inline constexpr Color QUIET = Color::hex(0x9FB0E0);
inline constexpr Color GOLD = Color::hex(0xFFBD2F);
inline constexpr Color PINK = Color::hex(0xFF4FA3);
inline constexpr Color ORANGE = Color::hex(0xFF8A4C);
inline constexpr Color CYAN = Color::hex(0x43E2FD);
inline constexpr Color BLUE = Color::hex(0x4D83FF);
inline constexpr Color VIOLET = Color::hex(0x7C4DFF);
inline constexpr Color GREEN = Color::hex(0x3DDC97);
/// A star that is not earned yet.
inline constexpr Color UNLIT = Color::hex(0x3B4190);
inline constexpr Color BACKDROP = Color::hex(0x03041A, 0.8F);
}  // namespace Palette

/// In canvas units.
namespace Metrics {
inline constexpr float MARGIN = 40;
inline constexpr float GAP = 20;
inline constexpr float CARD_RADIUS = 36;
inline constexpr float BUTTON_HEIGHT = 120;
/// The least height of anything that is tapped.
inline constexpr float TOUCH = 88;
inline constexpr float HEADER_HEIGHT = 196;
inline constexpr float DIALOG_WIDTH = 940;
inline constexpr float DIALOG_PADDING = 48;
/// The band at the top of a dialog that its title takes.
inline constexpr float DIALOG_TITLE_HEIGHT = 180;
}  // namespace Metrics

/// Orders of canvases; the cameras of a run lie between `SKY` and `HUD`. Among equals the newest is on top.
namespace DrawOrder {
inline constexpr int SKY = -100;
inline constexpr int HUD = 10;
/// Screens and dialogs alike.
inline constexpr int SCREEN = 100;
inline constexpr int INDICATOR = 200;
}  // namespace DrawOrder

/// A text style with short ways to vary it: `Type::DETAIL.left().colored(Palette::GOLD)`.
struct Face : TextStyle {
    constexpr Face sized(float value) const { return with(&TextStyle::size, value); }
    constexpr Face colored(Color value) const { return with(&TextStyle::color, value); }
    constexpr Face weighted(FontWeight value) const { return with(&TextStyle::weight, value); }
    constexpr Face aligned(Align value) const { return with(&TextStyle::align, value); }
    constexpr Face left() const { return aligned(Align::Left); }
    constexpr Face right() const { return aligned(Align::Right); }
    constexpr Face wrapped() const { return with(&TextStyle::wrap, true); }

private:
    template <class T>
    constexpr Face with(T TextStyle::*field, T value) const {
        Face face = *this;
        face.*field = value;
        return face;
    }
};

namespace Type {
inline constexpr Face SCORE{{.size = 190, .weight = FontWeight::ExtraBold, .color = Palette::TEXT}};
inline constexpr Face TITLE{{.size = 60, .weight = FontWeight::ExtraBold, .color = Palette::TEXT}};
/// Rows and buttons.
inline constexpr Face ROW{{.size = 44, .weight = FontWeight::Bold, .color = Palette::TEXT}};
/// Sentences.
inline constexpr Face BODY{
    {.size = 40, .weight = FontWeight::Medium, .color = Palette::TEXT, .wrap = true, .lineHeight = 1.3F}};
inline constexpr Face DETAIL{{.size = 32, .weight = FontWeight::Medium, .color = Palette::QUIET}};
}  // namespace Type

namespace Surface {
inline constexpr ShapeStyle CARD{.color = Palette::CARD.withAlpha(0.92F),
                                 .radius = Metrics::CARD_RADIUS,
                                 .outline = {2.5F, Palette::BLUE.withAlpha(0.3F)}};
/// The card that is today's, the player's own, or chosen.
inline constexpr ShapeStyle CHOSEN{
    .color = Palette::SLATE, .radius = Metrics::CARD_RADIUS, .outline = {6, Palette::GOLD}};
/// A darker field within a card or a panel.
inline constexpr ShapeStyle WELL{.color = Palette::WELL, .radius = Metrics::CARD_RADIUS};
inline constexpr ShapeStyle PANEL{.color = Palette::CARD, .radius = 56, .outline = {3, Palette::BLUE.withAlpha(0.65F)}};
/// Behind a counter.
inline constexpr ShapeStyle PILL{.color = Color::hex(0x05061C, 0.5F), .radius = ROUND};
inline constexpr ShapeStyle FOOTER{.color = Palette::NIGHT.withAlpha(0.94F)};

inline constexpr Shadow LIFT{Color::hex(0x03041A, 0.4F), 4, {0, -6}};
inline constexpr ShapeStyle MAIN{
    .color = Palette::PINK, .gradient = Gradient{Palette::ORANGE}, .radius = ROUND, .shadow = LIFT};
inline constexpr ShapeStyle ADVERT{
    .color = Palette::CYAN, .gradient = Gradient{Palette::BLUE}, .radius = ROUND, .shadow = LIFT};
inline constexpr ShapeStyle SLATE{.color = Palette::SLATE, .radius = ROUND, .shadow = LIFT};
}  // namespace Surface

}  // namespace vrillo
