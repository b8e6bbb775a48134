#pragma once

#include "core/events/event_manager.h"
#include "engine/scene/component.h"

namespace vrillo {

class Text;

/// Keeps the count on the song book's gift-box button, and hides the button when no box is left.
class GiftBoxButton : public Component, public EventListener<GiftBoxChangingEvent> {
public:
    explicit GiftBoxButton(Handle<Text> label) : textGiftBox(label) {}

    Handle<Text> textGiftBox;

    void OnEvent(const GiftBoxChangingEvent& newEvent) override;
    void setInactive() const { object()->setActive(false); }

    void onEnable() override;
    void onDisable() override;
};

}  // namespace vrillo
