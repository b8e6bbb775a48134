#include "app/wiring.h"

namespace vrillo {

void wireScreens() {}

void loadLocalData() {}

}  // namespace vrillo
