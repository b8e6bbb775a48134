/*
 * Lays out the promotion tile and fits it to the screen. The builder hangs the tile in a
 * bottom-left corner object, wires its taps to the controller and hands back the handles that the
 * controller plays and hides. The resizer sits on the corner and sets its scale once, when it
 * starts.
 */
#include <algorithm>

#include "core/ui/kit/kit.h"
#include "economy/promotion/cross_promo_controller.h"
#include "engine/video/video_player.h"

namespace vrillo {
namespace {

constexpr Vec2 TILE_SIZE{373.5294F, 438.2353F};

}  // namespace

Vec2 ResizeCrossPromo::referenceResolution() {
    constexpr Vec2 UPRIGHT = Screen::REFERENCE_CANVAS;
    // A reference of 1080 by 1920 would become 1920 by 1080 on a screen wider than it is high; a
    // square screen keeps the upright one.
    return Screen::size().x > Screen::size().y ? Vec2(UPRIGHT.y, UPRIGHT.x) : UPRIGHT;
}

void ResizeCrossPromo::onStart() {
    // The game's canvas is always an upright one, so another reference becomes a scale.
    const Vec2 ratio = Screen::canvasSize() / referenceResolution();
    // The smaller ratio fits both directions: 0.5 and 1.2 give 0.5. It goes on the corner because
    // the tile's own scale belongs to setShown, which would overwrite it.
    object()->setLocalScale(std::min(ratio.x, ratio.y));
    miniCrossPromo_->setSize(TILE_SIZE);
}

void buildMiniUnit(Handle<CrossPromoController> controller) {
    const Object canvas = controller->object();
    const Object corner = canvas->addChild("Corner", Place::at(Align::BottomLeft, {Metrics::MARGIN, 220}, Vec2(0)));

    ShapeStyle frame = Surface::CHOSEN;
    frame.shadow = {Palette::BACKDROP, 30, {0, -8}};
    const Object tile =
        Kit::shape(corner, "MiniUnit", frame, Place::at(Align::BottomLeft, Vec2(0), TILE_SIZE))->object();
    corner->add<ResizeCrossPromo>(tile);
    Kit::onTap(tile->add<Button>(), controller, &CrossPromoController::OnClickCPMini);

    const ShapeStyle dark{.color = Palette::NIGHT, .radius = 24};
    const Object screen = Kit::shape(tile, "Screen", dark, Place::top(338, 18, 18))->object();
    const Object video = screen->addChild("Video", Place::fill());
    video->add<Image>()->cornerRadius = dark.radius;
    controller->videoPlayer = video->add<VideoPlayer>();
    controller->textView = Kit::label(tile, "Title", {}, Type::ROW.sized(36), Place::bottom(64, 14, 24));
    Kit::onTap(Kit::iconButton(tile, "Dismiss", ButtonKind::Slate, "close",
                               Place::around(Align::TopRight, Vec2(-14), Vec2(Metrics::TOUCH))),
               controller, &CrossPromoController::Stop);
    // Must be set before returning, since onCreate hides the tile right after this call.
    controller->tile = tile;
}

}  // namespace vrillo
