/*
 * A shared map from name to object tells the first object from a later copy.
 */
#include "core/app/global_data.h"

#include <map>
#include <string>

#include "engine/base/state.h"
#include "engine/scene/scenes.h"

namespace vrillo {
namespace {

struct KeptObjects {
    std::map<std::string, Object> byName;
};

}  // namespace

void GlobalData::onCreate() {
    // A reference into the map: a new name begins as an empty entry, which is filled below.
    Object& kept = state<KeptObjects>().byName[name()];
    if (kept) {
        object()->setActive(false);
        object()->destroy();
        return;
    }
    kept = object();
    Scenes::keepAcrossLoads(kept);
}

}  // namespace vrillo
