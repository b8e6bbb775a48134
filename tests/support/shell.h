#pragma once

#include <filesystem>
#include <string>

namespace vrillo {

struct ShellResult {
    int exitCode = 0;
    std::string output;
};

/// Runs a command line in a folder and collects its standard output.
ShellResult runShell(const std::filesystem::path& folder, const std::string& command);

/// A program of this build, quoted for the shell.
std::string builtProgram(const std::string& name);

}  // namespace vrillo
