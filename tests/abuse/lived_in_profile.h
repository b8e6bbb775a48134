#pragma once

#include "support/run_bot.h"
#include "support/songbook_test.h"

namespace vrillo {

/// A profile that has been lived in: a season, a signed-in player with diamonds, an import, a run to its summary and
/// some random play. Each test starts from a copy of it.
class LivedInProfileTest : public SongbookTest {
protected:
    void SetUp() override;
    void startAgainFromTheLivedInProfile();

    RunBot bot{*this};
};

}  // namespace vrillo
