#include "app/app.h"
#include "app/wiring.h"
#include "core/app/game_system.h"

namespace vrillo {

void wireCore() {}

void startCore(const LaunchOptions& options) {
    GameSystem::instance()->isAutoplay = options.autoplay;
}

}  // namespace vrillo
