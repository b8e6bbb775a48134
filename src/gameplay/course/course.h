#pragma once

#include <map>

#include "engine/scene/component.h"
#include "gameplay/course/course_rules.h"
#include "gameplay/course/platform_pool.h"

namespace vrillo {

class AnimationCube;
class EndlessCheckPoint;
class GameManager;

/// The chain of platforms: lays them end to end, puts them in their lanes and knows which one the ball is on.
class Course {
public:
    using Platform = Handle<AnimationCube>;

    explicit Course(GameManager& run);

    /// "CubeStart", where every fresh start begins.
    Platform firstPlatform;
    PlatformPool listPlatform;
    PlatformPool listRapidPlatform;
    Handle<EndlessCheckPoint> completionPoint;

    /// The number of the last platform laid. Each lap counts from 1 again.
    int spawnCount = 1;
    /// Where the last platform's note lies on the run axis; its tail reaches further.
    float endOfLastPlatform = 0;
    /// A note step no longer than this gets a rapid platform.
    float minPlatformLength = 1.5F;
    /// The way that a jump covers at the run's starting speed.
    float distanceOverAnimation = 1;
    std::map<int, PlatformData> platformNoteMapping;
    /// Where each note's mark lies on the run axis.
    std::map<int, float> comboPositionMapping;

    /// The platform from whose mark the next jump is due, and the note from which a continue would go on.
    int platformRollingOn = 0;
    int noteRollingOn = 0;

    /// Clears the course and begins a new one behind the start platform; the next one laid follows `lastNumber`.
    void begin(int lastNumber);
    void updatePlatformPosY();
    /// Takes the start platform and the banner away at the end of a run.
    void close();
    void deactivatePlatforms();

    /// Lays a platform that reaches `distance` beyond the course's end, still without a lane.
    Platform SpawnPlatform(float distance, int noteIndex);
    /// Lays one that carries straight on from the platform before.
    Platform spawnLeadIn(float distance, int lane);
    void setPlatformPositionByVrilloMode(Platform platform, int lane, int direction);
    /// Whether the platform two before lies in that lane and ends within `margin` of this one.
    bool isCrowded(Platform platform, int lane, float margin) const;
    /// Puts a hidden mark at the course's end.
    void createComboHolder(Platform platform, int noteIndex);
    void createCompletionPoint(Platform platform);
    /// The platforms from this note on get a head piece that shrinks away.
    void beginHeadPieces(int noteIndex);

    /// Active platforms only.
    Platform find(int number) const;
    /// The ball has landed on this platform, or with a negative number stands at a start.
    void findPlatformRollingOn(int number);
    bool isLookAheadFull() const;

private:
    bool wantsHeadPiece(int noteIndex) const;
    void setHeadPiece(Platform platform, int noteIndex);
    void placeBody(Platform platform) const;

    GameManager& run_;
    float platformCubePosY_ = 0;
    float farEndOfLastPlatform_ = 0;
    int noteIndexOnContinue_ = 0;
    float currentHeadLengthOnContinue_ = 0;
};

}  // namespace vrillo
