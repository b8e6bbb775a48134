/*
 * Makes a uniquely named folder and deletes it with its owner.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vrillo {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "vrillo-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so the name is final only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vrillo
