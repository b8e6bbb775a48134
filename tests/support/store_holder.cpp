/*
 * Starts a Python process that takes an exclusive SQLite transaction, and steers it through two
 * pipes. One byte of its answer tells the constructor that the lock is held; closing its input
 * tells it to end.
 */
#include "support/store_holder.h"

#include <array>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vrillo {
namespace {

/// Says "held" once it holds the database, and lets go when its input ends.
constexpr const char* HOLDER = R"(import sqlite3, sys
database = sqlite3.connect(sys.argv[1], isolation_level=None)
database.execute("BEGIN EXCLUSIVE")
print("held", flush=True)
sys.stdin.read())";

}  // namespace

StoreHolder::StoreHolder(const std::filesystem::path& database) {
    std::array<int, 2> input{};
    std::array<int, 2> output{};
    // Close-on-exec keeps the child from inheriting the write end of its own input, which would
    // keep that input from ever ending. The two ends it needs survive as copies made by `adddup2`.
    if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make pipes");
    }
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const char* arguments[] = {"python3", "-c", HOLDER, database.c_str(), nullptr};
    const int failed = posix_spawnp(&process_, "python3", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    // With the parent's copy closed, a child that dies before answering ends the `read` below with
    // 0 instead of leaving it blocked.
    close(output[1]);
    release_ = input[1];
    // Open to the end, or the rest of its answer could end it.
    answers_ = output[0];

    char answer = 0;
    const bool held = failed == 0 && read(answers_, &answer, 1) == 1;
    if (!held) {
        // The destructor does not run when the constructor throws, so the clean-up is done here.
        letGo();
        throw std::runtime_error("cannot hold " + database.string());
    }
}

StoreHolder::~StoreHolder() {
    letGo();
}

void StoreHolder::letGo() {
    // Must come before `waitpid`: the child exits only once its input has ended.
    close(release_);
    close(answers_);
    if (process_ != 0) waitpid(process_, nullptr, 0);
}

}  // namespace vrillo
