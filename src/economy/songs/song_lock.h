#pragma once

#include <string>

namespace vrillo {

struct SongData;

namespace SongLock {

/// The player may play it now, whatever its kind of lock.
bool isUnlocked(const SongData& song);
/// Of a song that is locked by diamonds.
int price(const SongData& song);
/// "9:05"
std::string countdownText(double secondsLeft);

}  // namespace SongLock

}  // namespace vrillo
