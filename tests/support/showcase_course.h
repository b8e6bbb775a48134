#pragma once

#include "engine/base/handle.h"

namespace vrillo {

/// Adds a camera, a lit striped ball and a short course of platforms with their marks.
void addShowcaseCourse(Object parent);

}  // namespace vrillo
