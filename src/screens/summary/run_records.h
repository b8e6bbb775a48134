#pragma once

namespace vrillo {

struct RunOutcome;
struct SongData;

/// What is stored and reported when a run has ended, in this order.
namespace RunRecords {

/// At once, when the summary opens: stores in the cached leaderboards, the bonus, the stars, the best score, the
/// finished songs and the challenge what the run has earned and `run.stored` does not hold yet, and notes it there.
/// Gives the player's place among friends, from 1.
int store(const SongData& song, RunOutcome& run);
/// When the run has ended for good: asks for an interstitial and reports the run.
void report(const SongData& song, const RunOutcome& run);

}  // namespace RunRecords
}  // namespace vrillo
