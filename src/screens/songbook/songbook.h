#pragma once

#include "core/dialogs/back_press_handler.h"
#include "core/events/event_manager.h"
#include "core/events/game_events.h"
#include "economy/songs/song_stage.h"
#include "engine/scene/component.h"

namespace vrillo {

class ChallengeEntry;
class ItemNextSong;
class SongbookList;
class SongbookMenu;
class SongbookPopups;
class SongbookTransitions;
class UserInfoGroupDirector;

/// The home screen. The work is done by the collaborators on its object.
class Songbook : public Component, public SongbookStage, public BackPressListener, public EventListener<GameEvent> {
public:
    /// Empty while no song book is open.
    static Handle<Songbook> instance() { return current().as<Songbook>(); }
    /// The star total when the song book was last left.
    static int& lastStars();
    /// After a change of the catalogue.
    static void reloadSongList();

    Handle<SongbookList> list;
    Handle<SongbookMenu> menu;
    Handle<SongbookTransitions> transitions;
    Handle<SongbookPopups> popups;
    Handle<ChallengeEntry> challenge;
    Handle<ItemNextSong> itemNextSong;
    Handle<UserInfoGroupDirector> userInfo;

    /// It is the screen in front.
    bool isFocus = false;

    /// Gives false, or else sets `isAnimating`.
    bool beginAction();
    /// Starts the card's preview the first time, and later takes up a paused one; only when menu music is on.
    void resumePreviewing();

    void startAppearanceEffect(Action onComplete) override;
    void startDisappearanceEffect(Action onComplete) override;
    void hideDiamondCounter() override;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    bool onBackPress() override;
    void OnEvent(const GameEvent& event) override;

private:
    void onLoggedIn() const;
    static void onSongRecordsUpdated();

    bool openFromAwake_ = true;
};

/// A part of the song book, on the same object.
class SongbookPart : public Component {
protected:
    Handle<Songbook> book() const { return sibling<Songbook>(); }
};

}  // namespace vrillo
