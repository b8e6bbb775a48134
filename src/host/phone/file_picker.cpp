/*
 * Runs the desktop's file dialog as a child process and reads the chosen path from its standard
 * output through a pipe. The constructor starts the first dialog program that can be spawned;
 * poll() then collects output and looks for the child's end, without blocking, until it has an
 * answer. The object owns the child and the pipe's read end, and ends a dialog that is still open
 * when it is destroyed.
 */
#include "host/phone/file_picker.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/write_signals.h"

namespace vrillo {
namespace {

using Command = std::vector<std::string>;

/// The dialogs to try, the desktop's own first.
std::array<Command, 2> pickerCommands(const std::string& title, const std::string& extension) {
    std::string capitals = extension;
    for (char& letter : capitals) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // For "png" this is "*.png *.PNG", so that files named in capitals are offered as well.
    const std::string patterns = fmt::format("*.{} *.{}", extension, capitals);
    const char* home = std::getenv("HOME");

    std::array<Command, 2> commands{
        Command{"zenity", "--file-selection", "--title=" + title, "--file-filter=" + capitals + " | " + patterns},
        Command{"kdialog", "--title=" + title, "--getopenfilename", home != nullptr ? home : "/", patterns},
    };
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    if (desktop != nullptr && std::string_view(desktop) == "KDE") std::swap(commands[0], commands[1]);
    return commands;
}

/// 0 when the program is not installed.
pid_t spawn(Command& command, int output) {
    // These point into the strings of the command, which must stay unchanged until the spawn is
    // done.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 is not closed on exec, unlike the pipe's own ends, so the child keeps
    // just its standard output.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    restoreWriteSignals(attributes);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? process : 0;
}

}  // namespace

FilePicker::FilePicker(const std::string& title, const std::string& extension) {
    std::array<int, 2> ends{};
    // When this fails, process_ stays 0 and poll() answers NoPickerInstalled.
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    pipe_ = ends[0];
    for (Command& command : pickerCommands(title, extension)) {
        if (process_ == 0) process_ = spawn(command, ends[1]);
    }
    close(ends[1]);
}

FilePicker::~FilePicker() {
    if (process_ != 0) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    if (pipe_ >= 0) close(pipe_);
}

std::optional<PickedFile> FilePicker::poll() {
    if (process_ == 0) return PickedFile{PickedFile::Outcome::NoPickerInstalled};
    int status = 0;
    // Asked before the output is read: what the child wrote before it ended is then already in the
    // pipe. Read first, a path written in between would be missed.
    const bool ended = waitpid(process_, &status, WNOHANG) != 0;
    readOutput();
    if (!ended) return std::nullopt;

    // The child has been reaped, and its number may go to another process, which the destructor
    // must not kill.
    process_ = 0;
    if (output_.ends_with('\n')) output_.pop_back();
    if (status != 0 || output_.empty()) return PickedFile{PickedFile::Outcome::Cancelled};
    return PickedFile{PickedFile::Outcome::Picked, output_};
}

void FilePicker::readOutput() {
    std::array<char, 1024> buffer{};
    for (ssize_t count = 0; (count = read(pipe_, buffer.data(), buffer.size())) > 0;) {
        output_.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

}  // namespace vrillo
