#pragma once

// The style kit: all that a scene function needs.

#include "core/ui/kit/controls.h"
#include "core/ui/kit/frames.h"
#include "core/ui/kit/pieces.h"
#include "core/ui/kit/place.h"
#include "core/ui/kit/style.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
