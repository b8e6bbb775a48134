/*
 * Connects the progress calls for total stars and record deletion to `Score`.
 */
#include "app/wiring.h"
#include "core/app/upward.h"
#include "music/catalogue/score.h"

namespace vrillo {

void wireMusic() {
    Upward::progress().totalBestStars = Score::totalBestStars;
    Upward::progress().deleteSongRecords = Score::deleteAllRecords;
}

}  // namespace vrillo
