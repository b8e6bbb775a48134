#pragma once

#include <string>

#include "core/localisation/phrase.h"
#include "core/ui/widgets/user_info_group_director.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "online/client/records.h"
#include "online/net/network_image.h"

// The podium and the rows that the song leaderboard and the season leaderboard share.

namespace vrillo {

/// One of the three places of a podium.
class TopPlayerItem : public Component {
public:
    static constexpr float PODIUM_HEIGHT = 680;

    /// Adds "Top1", "Top2" or "Top3" to a podium that is `PODIUM_HEIGHT` high.
    static Handle<TopPlayerItem> build(Object podium, int rank);

    /// Hears taps only in the invite state.
    Handle<Button> button;
    /// An empty slot beside the avatar, shown with a record.
    Handle<NetworkImage> flag;

    void setData(const Parse::Record& record);
    void setStateRecord(const Parse::ParseUser& user, int score);
    /// The player, who has no account.
    void setStateLocalRecord(int score);
    void setStateNoRecord() { show(State::NoRecord); }
    void setStateInvite() { show(State::Invite); }

private:
    enum class State : std::uint8_t { LocalRecord, Record, NoRecord, Invite };

    void buildStep(int rank);
    void buildAvatar(int rank);
    void show(State state);

    Handle<UserInfoGroupDirector> userInfo_;
    Handle<Text> textScore_;
    /// Only the first place has one.
    Object crown_;
    Object defaultAvatar_;
    Object avatarMask_;
    Object iconInvite_;
    Object textInvite_;
    Object frameRank_;
    Object frameNoRank_;
    Object textRankNoRecord_;
};

/// The row of a place below the podium.
class LeaderboardItem : public Component {
public:
    static constexpr float HEIGHT = 128;

    /// Adds a row, named "Rank" and its number, to the content of a list.
    static Handle<LeaderboardItem> build(Object list, int rank);
    static void removeAll(Object list);

    /// An empty slot beside the avatar.
    Handle<NetworkImage> countryFlag;

    /// The player's own row is marked.
    void setData(const Parse::ParseUser& user, int score);

private:
    Handle<UserInfoGroupDirector> userInfo_;
    Handle<Text> textScore_;
    Object avatar_;
    Object focusBg_;
};

/// The light behind the podium.
void addRankingBackdrop(Object screen);

/// An icon and a sentence, for the end of a list or in its place.
Object addRankingNotice(Object list, const char* name, const char* drawing, Phrase text);

}  // namespace vrillo
