#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/profile/user.h"
#include "engine/storage/prefs.h"
#include "support/answering_backend.h"
#include "support/game_test.h"
#include "support/online_profile.h"

namespace vrillo {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr const char* SONG = "Emotional EDM";

/// A leaderboard as the backend sends it; a player's name is their id.
inline std::string leaderboardOf(std::initializer_list<std::pair<const char*, int>> scores) {
    std::string list;
    for (const auto& [id, score] : scores) {
        list += fmt::format(R"({0}{{"user":{{"objectId":"{1}","displayName":"{1}"}},"score":{2}}})",
                            list.empty() ? "" : ",", id, score);
    }
    return R"({"result":[)" + list + "]}";
}

/// The game without a scene, and a backend that answers.
class OnlineTest : public GameTest {
protected:
    void SetUp() override {
        bootWithoutScene();
        backend = AnsweringBackend::install();
    }

    /// Long enough for a queue of calls to be answered.
    void settle() { step(30); }

    std::shared_ptr<AnsweringBackend> backend;
};

}  // namespace vrillo
