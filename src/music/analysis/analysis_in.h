#pragma once

namespace vrillo {

/// In which step of a frame a component listens to its audio source.
enum class AnalysisIn { None, Frame, LateFrame };

}  // namespace vrillo
