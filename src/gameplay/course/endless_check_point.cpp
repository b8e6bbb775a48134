/*
 * Reports the end of the course when the ball enters the trigger, and reveals a banner whose
 * background widens before its texts appear. A reveal takes the background's width to zero and
 * restores it through a tween, so a new reveal or a disable first completes the one that is
 * running.
 */
#include "gameplay/course/endless_check_point.h"

#include <algorithm>
#include <utility>

#include "core/events/event_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "gameplay/course/items.h"

namespace vrillo {

void CompletionPoint::onTriggerEnter(Object other) {
    if (!isBall(other)) return;
    EventManager::TriggerEvent(CollectingItemEvent{CollectingItemEvent::TYPE_ITEM_COMPLETIONPOINT, object()});
}

void EndlessCheckPoint::setLevel(int level) {
    // An empty list would make `size() - 1` wrap around. With four colours, level 7 takes index 3.
    if (titleColors.empty() || level < 0) return;
    title->color = titleColors[std::min<std::size_t>(level, titleColors.size() - 1)];
}

void EndlessCheckPoint::setText(std::string titleText, std::string subtitleText) {
    title->setText(std::move(titleText));
    subtitle->setText(std::move(subtitleText));
}

void EndlessCheckPoint::show() {
    // A reveal that is cut short must not leave the next one a narrower banner to start from.
    tween().killAll(Kill::Completing);
    object()->setActive(true);
    // Read before `showTexts(false, false)`, which also switches the flag off.
    const bool withFlag = flag->activeSelf();
    showTexts(false, false);
    const float width = std::exchange(bg->size.x, 0.0F);
    bg->color.a = 0;
    tween().fade(bg, 1, 0.15F);
    tween().number(bg, bg->size.x, width, 0.5F).delay(0.35F).onComplete([this, withFlag] {
        showTexts(true, withFlag);
    });
}

void EndlessCheckPoint::onDisable() {
    tween().killAll(Kill::Completing);
}

void EndlessCheckPoint::showTexts(bool shown, bool withFlag) {
    title->object()->setActive(shown);
    subtitle->object()->setActive(shown);
    flag->setActive(withFlag);
}

}  // namespace vrillo
