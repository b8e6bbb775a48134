#include "support/shell.h"

#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/wait.h>

namespace vrillo {

ShellResult runShell(const std::filesystem::path& folder, const std::string& command) {
    std::FILE* pipe = popen(fmt::format("cd '{}' && {}", folder.string(), command).c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    ShellResult result;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(byte);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string builtProgram(const std::string& name) {
    return fmt::format("'{}'", (std::filesystem::canonical("/proc/self/exe").parent_path() / name).string());
}

}  // namespace vrillo
