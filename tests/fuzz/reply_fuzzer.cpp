#include "fuzz.h"
#include "online/client/challenge_records.h"
#include "online/client/record_json.h"

/// A season holds every kind of member that a reply can have. What was read must read back from the cache.
void vrillo::fuzz(ByteView input) {
    if (const auto season = Parse::readResult<Parse::ChallengeData>(asText(input))) {
        mustHold(Parse::readResult<Parse::ChallengeData>(Parse::writeResult(*season)).has_value());
    }
}
