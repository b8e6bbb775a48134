#pragma once

#include "engine/base/handle.h"
#include "engine/render/material.h"

namespace vrillo {

/// Shared by all platforms, so that one colour change shows on the whole course.
struct PlatformMaterials {
    PlatformMaterials();

    MaterialRef normal;
    MaterialRef rapid;
    /// Of the head piece after a continue.
    MaterialRef head;
};

PlatformMaterials& platformMaterials();

void buildPlatform(Object root);
void buildRapidPlatform(Object root);
void buildPerfectMark(Object root);

}  // namespace vrillo
