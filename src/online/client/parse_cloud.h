#pragma once

#include <string_view>

#include "engine/base/files.h"
#include "engine/scene/component.h"

namespace vrillo {

/// The backend client's app-wide component: a transport runs its routines on it.
class ParseCloud : public Component {
public:
    /// Empty until it has started.
    static Handle<ParseCloud> instance();
    static Bytes getBytes(std::string_view text) { return {text.begin(), text.end()}; }

    void onStart() override;
};

}  // namespace vrillo
