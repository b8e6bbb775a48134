#pragma once

#include <filesystem>

#include "engine/base/files.h"
#include "engine/scene/component.h"

namespace vrillo {

/// For trying out a content file: logs its notes, or why it has none, before the first frame.
class ContentFileProbe : public Component {
public:
    std::filesystem::path file = builtinDir() / "test.bin";

    void onStart() override;
};

}  // namespace vrillo
