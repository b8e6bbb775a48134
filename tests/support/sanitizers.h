#pragma once

namespace vrillo {

/// Whether the tests run under AddressSanitizer or ThreadSanitizer, which hold descriptors and memory of their own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool UNDER_SANITIZERS = true;
#else
inline constexpr bool UNDER_SANITIZERS = false;
#endif

}  // namespace vrillo
