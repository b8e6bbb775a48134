/*
 * Opens converters through a function that it looks up by name in a separate module; the lookup
 * runs once, and its outcome, even a null one, serves later calls.
 */
#include "engine/audio/rate_converter.h"

#include "engine/base/module.h"

namespace vrillo {

std::unique_ptr<RateConverter> RateConverter::open(int channels, int fromRate, int toRate) {
    using OpenConverter = decltype(&vrilloOpenRateConverter);
    static const auto openConverter =
        reinterpret_cast<OpenConverter>(moduleFunction("vrillo_resample", "vrilloOpenRateConverter"));
    return std::unique_ptr<RateConverter>(openConverter != nullptr ? openConverter(channels, fromRate, toRate)
                                                                   : nullptr);
}

}  // namespace vrillo
