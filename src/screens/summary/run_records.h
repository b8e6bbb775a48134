#pragma once

namespace vrillo {

struct RunOutcome;
struct SongData;

/// What is stored and reported when a run has ended for good, in this order.
namespace RunRecords {

/// Puts the score into the cached leaderboards. Gives the player's place among friends, from 1.
int enterLeaderboards(const SongData& song, const RunOutcome& run);
/// Asks for an interstitial, counts and reports the run, pays the bonus and stores the records.
void doGameOverJob(const SongData& song, const RunOutcome& run);

}  // namespace RunRecords
}  // namespace vrillo
