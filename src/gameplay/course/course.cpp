/*
 * Lays the platforms of a run end to end and keeps, by platform number, the note and lane that
 * each one belongs to. The chain advances by note steps through endOfLastPlatform, while heads and
 * tails only make neighbours overlap, so the marks keep to the notes. For each platform,
 * SpawnPlatform comes first, then the lane, then the mark or the banner, since those read the
 * number, length and chain end that it has just set. Platforms come from two pools, and a reused
 * one still carries its old mark, banner and drawn part until they are reset here.
 */
#include "gameplay/course/course.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/settings/remote_config.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "gameplay/ball/player.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/endless_check_point.h"
#include "gameplay/course/perfect_point.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_rules.h"

namespace vrillo {
namespace {

/// Between the ball and the platform under it.
constexpr float BALL_CLEARANCE = 0.025F;
/// Keeps two surfaces apart.
constexpr float SKIN = 0.01F;
constexpr float BANNER_INSET = 2;
/// The platform after the lead-in: the first with a mark.
constexpr int FIRST_MARKED_PLATFORM = 4;
/// An endless run counts platforms for ever; it forgets those this far behind.
constexpr int REMEMBERED_PLATFORMS = 64;

}  // namespace

Course::Course(GameManager& run) : run_(run) {}

void Course::begin(int lastNumber) {
    // This takes the shared banner off its platform before the pools are destroyed, as it would
    // otherwise go with its parent. It also hides the start platform, which is why that is
    // switched on again below.
    close();
    listPlatform.destroyAll();
    listRapidPlatform.destroyAll();
    platformNoteMapping.clear();
    comboPositionMapping.clear();
    spawnCount = lastNumber;

    firstPlatform->object()->setActive(true);
    updatePlatformPosY();
    endOfLastPlatform = farEndOfLastPlatform_ = firstPlatform->farEnd();
    findPlatformRollingOn(-1);
}

void Course::updatePlatformPosY() {
    const float platformHeight = firstPlatform->cube->worldScale().y;
    // Puts the body's top just under the ball. With a rolling height of 0, a body 0.2 high and a
    // ball of 0.5, the middle lies at -0.375 and the top at -0.275, which is 0.025 below the ball.
    platformCubePosY_ = Player::rollingPosY - platformHeight / 2 - run_.player->ballSize / 2 - BALL_CLEARANCE;
    firstPlatform->cube->setLocalPosition({0, platformCubePosY_, 0});
}

void Course::close() {
    firstPlatform->object()->setActive(false);
    completionPoint->object()->setActive(false);
    completionPoint->object()->setParent(run_.object());
    currentHeadLengthOnContinue_ = 0;
}

void Course::deactivatePlatforms() {
    listPlatform.deactivateAll();
    listRapidPlatform.deactivateAll();
}

// Only the step moves the chain on. With an end at 20, a step of 3, a head of 0.6 and a tail of
// 0.4, the platform is 4 long, runs from 19.4 to 23.4, and the end becomes 23. A step below the
// minimum lengthens the platform backwards, so the next note keeps its place.
Course::Platform Course::SpawnPlatform(float distance, int noteIndex) {
    using Notes = std::span<const SongModel::Note>;
    run_.calculateExpansionLength(run_.mainTrack ? Notes(run_.mainTrack->notes) : Notes(), noteIndex - 1);
    const float step = run_.basicLength + distance;
    const float total = std::max(step, minPlatformLength) + run_.currentHeadLength + run_.currentTailLength;
    const bool rapid = noteIndex >= 1 && step <= minPlatformLength && !wantsHeadPiece(noteIndex);

    const Platform platform = (rapid ? listRapidPlatform : listPlatform).take(run_.object());
    endOfLastPlatform += step;
    farEndOfLastPlatform_ = endOfLastPlatform + run_.currentTailLength;
    platform->object()->setWorldPosition({0, 0, farEndOfLastPlatform_ - total / 2});
    platform->setLength(total);
    // A reused platform may still be cut short from its time as a lead-in, so this draws it whole
    // again.
    platform->drawFrom(platform->nearEnd());
    placeBody(platform);
    if (!rapid) setHeadPiece(platform, noteIndex);

    platform->number = ++spawnCount;
    platform->object()->setName(std::to_string(spawnCount));
    // Assigning a fresh entry also clears the lane and direction left by the same number in an
    // earlier lap.
    platformNoteMapping[spawnCount] = {noteIndex};
    platformNoteMapping.erase(spawnCount - REMEMBERED_PLATFORMS);

    // There is one banner for all platforms, and it may have moved on to a later one, so it is
    // hidden only while it still hangs on this platform.
    const auto banner = std::exchange(platform->completionPoint, nullptr);
    if (banner && banner->object()->parent() == platform->object()) banner->object()->setActive(false);
    return platform;
}

Course::Platform Course::spawnLeadIn(float distance, int lane) {
    // Read before SpawnPlatform moves it. Both platforms share a lane, so the new one is drawn
    // only from where the previous tail stops.
    const float covered = farEndOfLastPlatform_;
    const Platform platform = SpawnPlatform(distance, 0);
    platform->drawFrom(covered);
    setPlatformPositionByVrilloMode(platform, lane, 0);
    return platform;
}

void Course::placeBody(Platform platform) const {
    const bool inverse = run_.vrilloMode == VrilloMode::VrilloInverse;
    platform->cube->setLocalPosition({0, inverse ? -platformCubePosY_ : platformCubePosY_, 0});
}

// The platform must come from SpawnPlatform, as an unknown number makes the lookup throw. In the
// inverse layout the root goes down by twice the body's offset and the body back up by one: with
// an offset of -0.375, the root is at -0.75 and the body of lane 0 at -0.375, the same height as
// in the other layouts.
void Course::setPlatformPositionByVrilloMode(Platform platform, int lane, int direction) {
    PlatformData& data = platformNoteMapping.at(platform->number);
    data.distanceChannel = lane;
    data.direction = direction;

    const Object root = platform->object();
    const auto steps = static_cast<float>(lane);
    switch (run_.vrilloMode) {
        case VrilloMode::Vrillo: root->setLocalEuler({0, 0, steps * LANE_ANGLE}); break;
        case VrilloMode::Flat: root->setLocalX(steps * run_.platformSpaceFlatMode); break;
        case VrilloMode::VrilloInverse:
            root->setLocalY(2 * platformCubePosY_);
            root->setLocalEuler({0, 0, steps * -LANE_ANGLE});
            break;
    }
    Physics::teleported(root);
}

// Lanes change by one step per note, so a platform can meet the one two before it again after a
// step there and back. At the start of a lap no such number is found and nothing counts as
// crowded.
bool Course::isCrowded(Platform platform, int lane, float margin) const {
    const Platform earlier = find(platform->number - 2);
    return earlier && earlier->farEnd() + margin > platform->nearEnd() &&
           platformNoteMapping.at(earlier->number).distanceChannel == lane;
}

void Course::createComboHolder(Platform platform, int noteIndex) {
    // The take-off lies half a jump before the note, so the jump is centred on the chain's end:
    // for an end of 23 and a jump of 1, the mark is at 22.5. This needs the end of this very
    // platform, so call it before the next one is laid.
    const float markZ = endOfLastPlatform - distanceOverAnimation / 2;
    comboPositionMapping[noteIndex] = markZ;
    if (!platform->perfectPoint) {
        platform->perfectPoint = Resources::instantiate("ComboHolder 2", platform->object())->get<PerfectPoint>();
        platform->perfectPoint->object()->setName("ComboHolder");
    }
    platform->perfectPoint->setInitState();
    const Object body = platform->cube;
    const Object mark = platform->perfectPoint->object();
    mark->setLocalPosition(
        {0, body->localPosition().y + body->localScale().y / 2 + SKIN, markZ - platform->object()->worldPosition().z});
    // Stays hidden while the platform is flying; the end of the fly-in activates it.
    mark->setActive(false);
}

void Course::createCompletionPoint(Platform platform) {
    logInfo("Completion {}", platform->name());
    const Object banner = completionPoint->object();
    banner->setActive(false);
    // It turns with the lane, as the camera does, so it is upright for the ball that reaches it.
    banner->setParent(platform->object());
    banner->setLocalPosition({0, platform->cube->localPosition().y, platform->length() / 2 - BANNER_INSET});
    platform->completionPoint = completionPoint;

    BannerText text{"FINISH", ""};
    if (run_.enableEndlessMode) {
        completionPoint->setLevel(run_.endlessLap);
        text = lapBanner(run_.endlessLap);
    }
    completionPoint->setText(std::move(text.title), std::move(text.subtitle));
    completionPoint->flag->setActive(!run_.enableEndlessMode);
}

void Course::beginHeadPieces(int noteIndex) {
    const RemoteConfig& config = RemoteConfig::getInstance();
    noteIndexOnContinue_ = noteIndex;
    currentHeadLengthOnContinue_ = config.getTypeHeadLengthOnContinue() != 0 ? config.getHeadLengthOnContinue() : 0;
}

bool Course::wantsHeadPiece(int noteIndex) const {
    return currentHeadLengthOnContinue_ > 0 && noteIndexOnContinue_ <= noteIndex;
}

void Course::setHeadPiece(Platform platform, int noteIndex) {
    // With a configured length of 3 and a decrement of 0.5, the heads measure 3, 2.5, 2 and so on.
    // At the sixth note after the continue the length reaches 0, the check below turns false, and
    // no further heads appear until beginHeadPieces is called again.
    if (wantsHeadPiece(noteIndex)) {
        const RemoteConfig& config = RemoteConfig::getInstance();
        const auto notesSince = static_cast<float>(noteIndex - noteIndexOnContinue_);
        currentHeadLengthOnContinue_ =
            std::max(0.0F, config.getHeadLengthOnContinue() - notesSince * config.getDecrementPerPlatformOnContinue());
    }
    const Object head = platform->headCube;
    head->setActive(wantsHeadPiece(noteIndex));
    if (!head->activeSelf()) return;
    const float length = currentHeadLengthOnContinue_;
    head->setLocalScale({Vec2(head->localScale()), length});
    head->setLocalPosition({Vec2(platform->cube->localPosition()), -(platform->length() + length) / 2 + SKIN});
}

Course::Platform Course::find(int number) const {
    const Platform normal = listPlatform.find(number);
    return normal ? normal : listRapidPlatform.find(number);
}

// A number that is not in the map, such as a negative one, counts as note 0. The last platform of
// a song holds an index equal to the number of notes, so it is cut back to the last note at the
// end. The first mark is on platform 3 if the song's first note is at time 0, and otherwise on 4,
// after one more lead-in.
void Course::findPlatformRollingOn(int number) {
    const auto data = platformNoteMapping.find(number);
    noteRollingOn = data == platformNoteMapping.end() ? 0 : data->second.noteIndex;
    if (GameManager::isEndlessRun()) {
        // Each of its tracks begins with a note 0, and the course simply goes on.
        platformRollingOn = std::max(number, FIRST_MARKED_PLATFORM);
        return;
    }
    const auto& notes = run_.mainTrack->notes;
    if (noteRollingOn > 0 && noteRollingOn < std::ssize(notes)) {
        platformRollingOn = number;
        return;
    }
    // From a lead-in or the last platform the ball rolls on to the first mark of a lap.
    platformRollingOn = notes.front().time > 0 ? FIRST_MARKED_PLATFORM : FIRST_MARKED_PLATFORM - 1;
    noteRollingOn = std::min(noteRollingOn, static_cast<int>(notes.size()) - 1);
}

// Rapid platforms are not counted, so in a long fast passage it is the distance that ends the
// laying.
bool Course::isLookAheadFull() const {
    return endOfLastPlatform > run_.player->z() + GameManagerSetting::platformsSize ||
           listPlatform.activeCount() > GameManagerSetting::platformsNumber;
}

}  // namespace vrillo
