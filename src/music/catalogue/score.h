#pragma once

#include <string>

/// The best score and the best stars of each song. The key is the song's `file`.
namespace vrillo::Score {

inline constexpr const char* PREFS_BEST_SCORE = "BEST_SCORE";
inline constexpr const char* PREFS_NUMSTAR = "_prefs_numstar";
inline constexpr int MAX_STARS = 3;

/// Stores the score only when it beats the best one.
void checkToSaveScore(const std::string& key, int score);
int loadBestScore(const std::string& key);
/// Stores the stars even when they are fewer.
void saveBestStars(const std::string& key, int stars);
int loadBestStars(const std::string& key);
/// Does not save the store.
void deleteRecord(const std::string& key);

/// Reports to the usage counters how many songs of the catalogue have one, two and three stars.
void setUserPropertySongCountByStar();
/// Over the imported songs and the catalogue.
int totalBestStars();
/// Of the imported songs and the catalogue. Does not save the store.
void deleteAllRecords();

}  // namespace vrillo::Score
