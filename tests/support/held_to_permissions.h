#pragma once

#include <cstdint>

namespace vrillo {

/// While this lives, this thread and the threads it starts meet files' permissions as any user does, root too: root
/// gives up the capabilities that pass over them, keeping its own files, and takes them back at the end. It needs no
/// other user, who might not reach the build, and no right that a container may withhold.
class HeldToPermissions {
public:
    HeldToPermissions();
    ~HeldToPermissions();
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;

private:
    /// The effective capabilities before, in the kernel's two words.
    std::uint32_t effective_[2]{};
};

}  // namespace vrillo
