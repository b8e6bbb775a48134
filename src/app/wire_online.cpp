#include "app/wiring.h"

namespace vrillo {

void wireOnline() {}

}  // namespace vrillo
