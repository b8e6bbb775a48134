#pragma once

namespace vrillo {

/// Adds the resources "GameBackground" and "Starlight".
void registerSky();

}  // namespace vrillo
