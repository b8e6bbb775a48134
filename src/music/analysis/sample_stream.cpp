#include "music/analysis/sample_stream.h"

#include <memory>

namespace vrillo {

SampleStream SampleStream::of(Mp3Decoder decoder) {
    const auto shared = std::make_shared<Mp3Decoder>(std::move(decoder));
    return {shared->sampleRate(), shared->channels(), shared->frames(),
            [shared](std::span<float> buffer) { return shared->read(buffer); }};
}

}  // namespace vrillo
