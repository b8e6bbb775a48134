#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/course/course.h"
#include "gameplay/course/course_rules.h"

namespace vrillo {

/// Keeps the course laid ahead of the ball, note by note, and decides what goes on each platform.
class CourseSpawner : public Component {
public:
    explicit CourseSpawner(GameManager& run);

    /// The last note laid.
    int renderedNoteIndex = -1;

    /// Finds the song's runs of fast notes.
    void prepareSong(float fastThreshold);
    /// Goes on with this note, from the start lane. No diamond comes within ten platforms of the given one.
    void rewind(int noteIndex, int lastDiamondPlatform);
    void start();
    void stop() { stopAllRoutines(); }

    /// Puts the checkpoint's star on the platform, if that note has one that has not been collected.
    void addCheckPoint(Course::Platform platform, int noteIndex, float offsetZ) const;

private:
    enum class Pace : std::uint8_t { AtOnce, Pause, Finished };
    struct Step {
        Course::Platform platform;
        Pace pace = Pace::Pause;
    };

    Routine CoroutSpawnCube();
    Step CoroutSpawnCubeNomalMode();
    Step CoroutSpawnCubeEndlessMode();
    Step spawnNotePlatform();
    Course::Platform spawnLeadIn(float distance);
    void markTimeZero(Course::Platform platform, float distanceToStart);
    void changeLane(Course::Platform platform, int side, float crowdingMargin);
    void beginNextLap();
    void decorate(const Step& step);
    bool needAddItemDiamond(int platformNumber);
    bool isCheckPoint(int noteIndex) const;

    GameManager& run_;
    Course& course_;
    std::vector<int> fastNotes_;
    LaneWalk laneWalk_;
    /// The lane of the last platform laid.
    int positionCube_ = 0;
    int lastIndexHasDiamond_ = 0;
    bool playerVisibled_ = false;
};

}  // namespace vrillo
