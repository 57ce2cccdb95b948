/*
 * Plays a match's sticks with two simulated fingers, one to walk and one to attack, and runs the
 * game's frames in between so that it can respond. Each finger has its own flag, so a walk can go
 * on beneath an aim, and the destructor lifts whichever is still down. Each Aim needs its Release
 * before the next.
 */
#include "playtest/tour_thumbs.h"

#include "characters/character.h"
#include "match/controls/cool_timeable.h"
#include "platform/navigation/navigation_mesh.h"
#include "playtest/tour_sight.h"

namespace thicket {
namespace {

constexpr int kMoveThumb = 1;
constexpr int kAttackThumb = 2;
constexpr float kThumbTravel = 70;
constexpr int kFramesToSettleAnAim = 8;
constexpr float kCloseEnough = 0.5f;

// The pull has the same strength however long the direction is: 3 and 4 along the ground become 42
// and 56.
Vector2 StickOffset(Vector3 direction) {
    return Normalized(GroundPoint(direction)) * kThumbTravel;
}

}  // namespace

Thumbs::Thumbs(Fingers& fingers)
    : _fingers(fingers), _moveStick(Fingers::CenterOf(Fingers::Element("MoveStick"))) {}

Thumbs::~Thumbs() {
    if (_isAiming) InputFeed::FingerUp(kAttackThumb, _aimEnd);
    if (_isWalking) InputFeed::FingerUp(kMoveThumb, _moveStick);
}

bool Thumbs::IsReady(std::string_view control) {
    return !Fingers::Element(control).FindInParents<ICoolTimeable>()->IsCooling();
}

void Thumbs::Aim(std::string_view stick, Vector3 direction) {
    const Vector2 center = Fingers::CenterOf(Fingers::Element(stick));
    _aimEnd = center + StickOffset(direction);
    // A frame runs between the press at the centre and the pull, so the game meets them as two
    // events.
    InputFeed::FingerDown(kAttackThumb, center);
    _fingers.RunFrames();
    InputFeed::FingerMove(kAttackThumb, _aimEnd);
    _isAiming = true;
    _fingers.RunFrames(kFramesToSettleAnAim);
}

void Thumbs::Release() {
    InputFeed::FingerUp(kAttackThumb, _aimEnd);
    _isAiming = false;
    _fingers.RunFrames();
}

void Thumbs::WalkTo(Vector3 place, float limitSeconds) {
    // Each step runs one frame, so the time limit becomes a count of frames.
    for (int frame = RoundToInt(limitSeconds / Fingers::kFrameSeconds); !StepToward(place); --frame) {
        if (frame <= 0) throw std::runtime_error("The player did not get there");
    }
}

bool Thumbs::StepToward(Vector3 place) {
    const NavigationMesh& paths = *NavigationMesh::Current();
    // Arrival is measured to the nearest point on the mesh, so a place off the paths can still be
    // reached.
    const Vector3 goal = paths.NearestPoint(place);
    const Vector3 here = ThePlayer().Position();
    if (GroundDistance(here, goal) < kCloseEnough) return true;
    const std::vector<Vector3> corners = paths.FindPath(here, goal);
    // Skips the path's first point and any corner almost underfoot, which would give no steady
    // direction.
    const auto next = std::find_if(corners.begin() + 1, corners.end(),
                                   [here](Vector3 corner) { return GroundDistance(corner, here) > 0.2f; });
    Steer((next == corners.end() ? goal : *next) - here);
    _fingers.RunFrames();
    return false;
}

void Thumbs::Walk(Vector3 direction, int frames) {
    Steer(direction);
    _fingers.RunFrames(frames);
}

void Thumbs::Stand() {
    // Costs no frame when the fighter is not walking.
    if (!std::exchange(_isWalking, false)) return;
    InputFeed::FingerUp(kMoveThumb, _moveStick);
    _fingers.RunFrames();
}

// Leaves the stick pulled without running a frame for it, which is up to the caller.
void Thumbs::Steer(Vector3 direction) {
    if (!std::exchange(_isWalking, true)) {
        InputFeed::FingerDown(kMoveThumb, _moveStick);
        _fingers.RunFrames();
    }
    InputFeed::FingerMove(kMoveThumb, _moveStick + StickOffset(direction));
}

}  // namespace thicket
