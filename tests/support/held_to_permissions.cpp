#include "support/held_to_permissions.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vrillo {
namespace {

/// The capabilities that let a process read, write and search whatever the permissions say.
constexpr std::uint32_t OVERRIDING = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);

struct Capabilities {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct data[2]{};
};

/// Of this thread; the library has no call for it.
Capabilities current() {
    Capabilities capabilities;
    EXPECT_EQ(syscall(SYS_capget, &capabilities.header, capabilities.data), 0);
    return capabilities;
}

void set(Capabilities& capabilities) {
    EXPECT_EQ(syscall(SYS_capset, &capabilities.header, capabilities.data), 0);
}

}  // namespace

HeldToPermissions::HeldToPermissions() {
    Capabilities capabilities = current();
    for (int word = 0; word < 2; ++word) effective_[word] = capabilities.data[word].effective;
    capabilities.data[0].effective &= ~OVERRIDING;
    set(capabilities);
}

HeldToPermissions::~HeldToPermissions() {
    Capabilities capabilities = current();
    for (int word = 0; word < 2; ++word) capabilities.data[word].effective = effective_[word];
    set(capabilities);
}

}  // namespace vrillo
