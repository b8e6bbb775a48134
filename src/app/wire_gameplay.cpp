#include "app/wiring.h"

namespace vrillo {

void wireGameplay() {}

}  // namespace vrillo
