/*
 * Makes the started component the app-wide instance and keeps its object across scene loads, for
 * routines that outlast a scene.
 */
#include "online/client/parse_cloud.h"

#include "engine/base/state.h"
#include "engine/scene/scenes.h"

namespace vrillo {

Handle<ParseCloud> ParseCloud::instance() {
    return state<Handle<ParseCloud>>();
}

void ParseCloud::onStart() {
    Scenes::keepAcrossLoads(object());
    state<Handle<ParseCloud>>() = this;
}

}  // namespace vrillo
