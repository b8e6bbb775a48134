#pragma once

namespace vrillo::Parse {

/// One reward tier of a challenge season.
struct ChallengeReward {
    int diamond = 0;
    int giftbox = 0;
    /// The tier's best rank; it reaches to one below the next tier's.
    int range = 0;
};

}  // namespace vrillo::Parse
