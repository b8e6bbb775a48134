/*
 * Defines the plain structs that `EventManager` delivers, where the struct's type decides who
 * hears an event. `GameEvent` gathers several occasions under one type, so its subscribers hear
 * them all and must compare `EventName`. The other structs carry their details in fields.
 */
#pragma once

#include <string_view>

#include "engine/base/handle.h"

namespace vrillo {

// `EventName` is a view and owns no text. The constants live as long as the program, whereas a
// view of a temporary string would dangle.
struct GameEvent {
    static constexpr std::string_view EVENT_GAMESTART = "GameStart";
    static constexpr std::string_view EVENT_GAMERESTART = "GameRestart";
    static constexpr std::string_view EVENT_GAMECONTINUE = "GameContinue";
    static constexpr std::string_view EVENT_GAMEOVER = "GameOver";
    static constexpr std::string_view EVENT_GAMECOMPLETE = "GameComplete";
    static constexpr std::string_view EVENT_PLAYER_START_RUNNING = "PlayerStartRunning";
    static constexpr std::string_view EVENT_DISABLE_CHALLENGE = "DisableChallenge";
    static constexpr std::string_view EVENT_CHALLENGE_LB_UPDATED = "ChallengeLeaderboardUpdated";

    /// One of the constants above.
    std::string_view EventName;
};

struct ComboGainEvent {
    /// The new combo level.
    int combo = 0;
};

struct PlayerJumpingEvent {
    int direction = 0;
    bool isPerfect = false;
};

// `itemType` takes one of the constants here. It is a plain int, so the compiler does not reject
// other values.
struct CollectingItemEvent {
    static constexpr int TYPE_ITEM_DIAMOND = 0;
    static constexpr int TYPE_ITEM_CHECK_POINT = 1;
    static constexpr int TYPE_ITEM_COMPLETIONPOINT = 2;

    int itemType = TYPE_ITEM_DIAMOND;
    Object gameObject;
};

struct GiftBoxChangingEvent {
    /// The new count.
    int giftBox = 0;
};

enum class ChallengeEndingEventType { Remain5, Remain2, Ended };

struct ChallengeEndingEvent {
    ChallengeEndingEventType eventType = ChallengeEndingEventType::Remain5;
};

}  // namespace vrillo
