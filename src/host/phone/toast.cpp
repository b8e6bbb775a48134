/*
 * Shows a short message near the bottom of the screen that fades in, stays a while and removes
 * itself. A new message destroys the toast before it, so they don't pile up. One CanvasGroup on
 * the root fades the whole toast.
 */
#include "host/phone/toast.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "host/phone/phone_look.h"

namespace vrillo {
namespace {

using namespace PhoneLook;

constexpr const char* TOAST_NAME = "Toast";
constexpr float WIDEST_TEXT = 880;
constexpr float TALLEST_TEXT = 500;
constexpr Vec2 MARGINS{48, 30};
constexpr float HEIGHT_ABOVE_BOTTOM = 260;
constexpr float FADE_SECONDS = 0.2F;
constexpr float SHORT_SECONDS = 2.5F;
constexpr float LONG_SECONDS = 5;
/// In bytes.
constexpr std::size_t LONG_TEXT = 60;

void addBubble(Object root, const std::string& text) {
    const Object bubble = root->addChild("Bubble");
    bubble->add<Shape>(ShapeStyle{.color = CARD,
                                  .radius = CARD_RADIUS,
                                  .outline = {3, BLUE.withAlpha(0.7F)},
                                  .shadow = {BLACK.withAlpha(0.45F), 24, {0, -8}}});
    const Object label = bubble->addChild("Message", {.sizeDelta = {WIDEST_TEXT, TALLEST_TEXT}});
    const auto message = label->add<Text>(
        text, TextStyle{.size = 36, .weight = FontWeight::Medium, .color = TEXT, .wrap = true, .lineHeight = 1.3F});
    // The bubble fits the text up to the label's size, with margins on both sides: a text of 400
    // by 47 gives 496 by 107, and none goes beyond 976 by 560.
    const Vec2 size = glm::min(message->preferredSize(), label->size()) + 2.0F * MARGINS;
    bubble->place({{0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {0, HEIGHT_ABOVE_BOTTOM}, size});
}

}  // namespace

void showToast(const std::string& text) {
    for (const Object earlier : Scenes::persistentRoot()->children()) {
        if (earlier->name() == TOAST_NAME) earlier->destroy();
    }
    const Object root = Scenes::persistentRoot()->addChild(TOAST_NAME);
    root->add<Canvas>(TOAST_ORDER)->receivesPointer = false;
    addBubble(root, text);

    const auto group = root->add<CanvasGroup>(0.0F);
    // Exactly 60 bytes is still short. Letters outside ASCII take several bytes each, so 35
    // Cyrillic ones, at 70 bytes, already stay long.
    const float seconds = text.size() > LONG_TEXT ? LONG_SECONDS : SHORT_SECONDS;
    group->tween().fade(group, 1, FADE_SECONDS).unscaled();
    // The delay runs from now, not from the end of the fade in: a short toast starts to fade at
    // 2.5 seconds and is gone at 2.7.
    group->tween().fade(group, 0, FADE_SECONDS).delay(seconds).unscaled().onComplete([root] { root->destroy(); });
}

}  // namespace vrillo
