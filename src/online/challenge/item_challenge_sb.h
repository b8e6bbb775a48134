#pragma once

#include "core/events/event_manager.h"
#include "engine/scene/component.h"

namespace vrillo {

/// The song book's entry to challenge mode, with a dot that invites the player in.
class ItemChallengeSB : public Component, public EventListener<ChallengeEndingEvent> {
public:
    Object imageNotification;
    Object textRemainingGroup;

    void onEnable() override { EventRegister::StartEventListener<ChallengeEndingEvent>(this); }
    void onDisable() override { EventRegister::StopEventListener<ChallengeEndingEvent>(this); }
    void onStart() override;
    void OnEvent(const ChallengeEndingEvent& event) override;
};

/// Fills an empty row of the song list. The row's button is the caller's.
void fillChallengeEntry(Object item);

}  // namespace vrillo
