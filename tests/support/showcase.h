#pragma once

#include "engine/base/handle.h"

namespace vrillo {

inline constexpr int SHOWCASE_ROWS = 60;

/// A scene that shows what the engine and the style kit can do: a lit ball on platforms behind the list "Songs", whose
/// rows "Row 0" and on each have a button "Play" that sounds and opens "Dialog".
void buildShowcase(Object root);
void buildShowcaseOfRows(Object root, int rows);

}  // namespace vrillo
