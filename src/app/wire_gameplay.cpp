#include "app/wiring.h"
#include "gameplay/visuals/sky/sky_scene.h"

namespace vrillo {

void wireGameplay() {
    registerSky();
}

}  // namespace vrillo
