#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace vrillo {

/// The object's group, which is added when it has none.
inline Handle<CanvasGroup> canvasGroupOf(Object object) {
    const auto group = object->get<CanvasGroup>();
    return group ? group : object->add<CanvasGroup>();
}

}  // namespace vrillo
