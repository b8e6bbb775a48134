#pragma once

#include <optional>

#include "screens/songbook/songbook.h"

namespace vrillo {

namespace Parse {
struct ChallengeData;
}

/// Whether the song book offers the challenge, and which season a tap on it opens.
class ChallengeEntry : public SongbookPart {
public:
    /// For a player who is not signed in, and for one who is.
    Object itemChallenge;
    Object itemChallengeTop;

    void setupItemLoginNChallenge() const;
    bool isShown() const { return itemChallenge->activeSelf() || itemChallengeTop->activeSelf(); }
    void onClickButtonChallenge();

private:
    void onSeason(const std::optional<Parse::ChallengeData>& season);
    void enter(const Parse::ChallengeData& season) const;

    bool fetching_ = false;
};

}  // namespace vrillo
