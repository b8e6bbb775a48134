#include "app/wiring.h"

namespace vrillo {

void wireMusic() {}

}  // namespace vrillo
