#include "app/wiring.h"

namespace vrillo {

void wireDevtools() {}

}  // namespace vrillo
