/*
 * Emits, ages and paints the particles of an effect, with one swarm for each emitter. A mote
 * stores how it set out, and PaintSwarm works out its place, turn and size from its age. On each
 * animated frame OnAnimate first ages and removes motes, then lets Emit add new ones, which
 * therefore start at age 0. Emit tracks the effect's time and the object's last position, while
 * `_lifeLeft` keeps the system playing until the last motes are gone.
 */
#include "platform/render/particle_system.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/render/quads.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/services/time.h"

namespace thicket {
namespace {

// An object that gets farther in one frame was put there, and leaves nothing along the way.
constexpr float kLongestTravel = 3;

struct Launch {
    Vector3 place;
    Vector3 direction;
};

// Evenly spread over the directions whose z is at least `leastZ`.
Vector3 DirectionRoundForward(RandomGenerator& random, float leastZ) {
    // Even steps in z cover equal areas of a sphere, which makes the spread even. The cap at 1
    // keeps rounding from putting a negative number under the root below.
    const float z = std::min(random.Range(leastZ, 1.0f), 1.0f);
    const float turn = Radians(random.Range(0.0f, 360.0f));
    return {Vector2(std::cos(turn), std::sin(turn)) * std::sqrt(1 - z * z), z};
}

Launch DrawLaunch(const ParticleEmitter& emitter, RandomGenerator& random) {
    const bool isCone = emitter.shape == EmitterShape::Cone;
    // The cone angle is measured from the axis to the side: 60 degrees gives a least z of 0.5. A
    // least z of -1 allows all directions.
    Vector3 direction = DirectionRoundForward(random, isCone ? std::cos(Radians(emitter.coneAngle)) : -1);
    if (emitter.shape == EmitterShape::Dome) direction.y = std::abs(direction.y);
    if (emitter.shape == EmitterShape::Disc || emitter.shape == EmitterShape::Ring) {
        direction = Normalized(Vector3(direction.x, 0, direction.y));
    }
    // The root makes a disc evenly filled: a draw of 0.25 gives a reach of 0.5, and the circle
    // within that reach is a quarter of the area.
    const float reach = emitter.shape == EmitterShape::Ring ? 1 : std::sqrt(random.Range(0.0f, 1.0f));
    return {emitter.offset + direction * (emitter.radius * reach), direction};
}

struct Flight {
    Vector3 shift;
    Vector3 velocity;
};

// The closed form of a throw with drag, so that a particle costs nothing until it is drawn.
Flight FlightAfter(float seconds, Vector3 velocity, Vector3 pull, float drag) {
    // Without drag the formula below would divide by 0. Over 2 seconds, a velocity of 3 and a pull
    // of -1 give a shift of (3 - 1) * 2 = 4 and a final velocity of 1.
    if (drag == 0) return {(velocity + pull * (seconds / 2)) * seconds, velocity + pull * seconds};
    const float kept = std::exp(-drag * seconds);
    // The seconds of undragged flight that would cover the same distance. It nears 1 / drag as
    // time goes on, so the velocity settles at pull / drag.
    const float coasted = (1 - kept) / drag;
    return {velocity * coasted + pull * ((seconds - coasted) / drag), velocity * kept + pull * coasted};
}

// The plane that a particle lies in.
struct Axes {
    Vector3 right;
    Vector3 up;

    Axes Turned(float degrees) const {
        const float sine = std::sin(Radians(degrees));
        const float cosine = std::cos(Radians(degrees));
        return {right * cosine - up * sine, up * cosine + right * sine};
    }

    Axes PointedAlong(Vector3 direction) const {
        const Vector2 seen = Normalized(Vector2(Dot(direction, right), Dot(direction, up)));
        // With no direction left in the plane, both axes would shrink to zero and the quad would
        // vanish.
        if (seen == Vector2()) return *this;
        return {right * seen.y - up * seen.x, up * seen.y + right * seen.x};
    }
};

// What lies on the ground must keep to its circle, whatever the object's height.
float MeanScale(const SceneObject& object, ParticleFacing facing) {
    // Without the absolute values a mirrored axis would cancel another. A scale of (2, 8, 4) gives
    // 3 on the ground.
    const Vector3 scale = glm::abs(object.Scale());
    if (facing == ParticleFacing::Ground) return (scale.x + scale.z) / 2;
    return (scale.x + scale.y + scale.z) / 3;
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleEffect& effect) : _random(InstanceId()) {
    for (const ParticleEmitter& emitter : effect.emitters) _swarms.push_back({&emitter});
}

// Motes that are still alive stay. Forgetting the last position keeps the first frame from leaving
// particles along the way from where the object was before.
void ParticleSystem::Play() {
    _isEmitting = true;
    _time = 0;
    _lastPosition.reset();
    for (Swarm& swarm : _swarms) swarm.owed = 0;
}

void ParticleSystem::Stop() {
    _isEmitting = false;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    _lifeLeft = 0;
    for (Swarm& swarm : _swarms) swarm.motes.clear();
}

void ParticleSystem::OnAnimate() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta();
    _lifeLeft -= seconds;
    for (Swarm& swarm : _swarms) {
        for (Mote& mote : swarm.motes) mote.age += seconds;
        // `_lifeLeft` is at least the longest life a mote could have, so its test matters when
        // rounding leaves a mote just short of its end. Such a mote would freeze on screen,
        // because OnAnimate returns early once IsPlaying is false.
        std::erase_if(swarm.motes,
                      [this](const Mote& mote) { return mote.age >= mote.life || _lifeLeft <= 0; });
    }
    // While the clock stands still `_lastPosition` is kept too, so movement made meanwhile counts
    // on the next frame that has time.
    if (_isEmitting && seconds > 0) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    Vector3 travel = Position() - _lastPosition.value_or(Position());
    if (Length(travel) > kLongestTravel) travel = kZero;
    for (Swarm& swarm : _swarms) EmitFrom(swarm, seconds, travel);

    _lastPosition = Position();
    _time += seconds;
    // Time has already advanced here. An emitter with delay and duration 0 emits in the first
    // frame, and then its end at 0 lies behind `_time`.
    _isEmitting = std::ranges::any_of(_swarms, [this](const Swarm& swarm) {
        return _time <= swarm.emitter->delay + swarm.emitter->duration;
    });
}

void ParticleSystem::EmitFrom(Swarm& swarm, float seconds, Vector3 travel) {
    const ParticleEmitter& emitter = *swarm.emitter;
    const float end = emitter.delay + emitter.duration;
    if (_time + seconds <= emitter.delay || _time > end) return;
    _lifeLeft = std::max(_lifeLeft, emitter.life.most);

    // This holds in just one frame, the one that passes the delay: with a delay of 1 and frames of
    // 0.4, the one from 0.8 to 1.2. Afterwards `_time` is beyond the delay.
    const int burst = _time <= emitter.delay ? FloorToInt(emitter.burst) : 0;
    for (int made = 0; made < burst; ++made) swarm.motes.push_back(NewMote(emitter, kZero));

    const float secondsOpen = std::min(_time + seconds, end) - std::max(_time, emitter.delay);
    // The fraction carries over, so the rate holds at any frame length: 50 a second over 0.03
    // seconds owes 1.5, makes 1 and keeps 0.5, and the next such frame makes 2.
    swarm.owed += emitter.perSecond * secondsOpen + emitter.perUnit * Length(travel);
    const float due = std::floor(swarm.owed);
    swarm.owed -= due;
    // Spread over the way that the object came, or a fast one would leave clumps.
    for (int made = 0; made < FloorToInt(due); ++made) {
        swarm.motes.push_back(NewMote(emitter, travel * (-static_cast<float>(made) / due)));
    }
}

ParticleSystem::Mote ParticleSystem::NewMote(const ParticleEmitter& emitter, Vector3 worldShift) {
    const auto draw = [this](Spread spread) { return _random.Range(spread.least, spread.most); };
    const Launch launch = DrawLaunch(emitter, _random);
    Mote mote{.origin = launch.place,
              .velocity = launch.direction * draw(emitter.speed),
              .size = draw(emitter.size),
              .angle = draw(emitter.angle),
              .spin = draw(emitter.spin),
              .life = draw(emitter.life)};
    mote.velocity.y += draw(emitter.rise);
    // A mote that is not local is fixed in world space at birth and ignores later moves of the
    // object. A local one stays in object space, and PaintSwarm applies the object's matrix on
    // every paint.
    if (!emitter.isLocal) {
        mote.origin = Object().ToWorld(mote.origin) + worldShift;
        mote.velocity = glm::mat3(Object().WorldMatrix()) * mote.velocity;
        mote.scale = MeanScale(Object(), emitter.facing);
    }
    return mote;
}

void ParticleSystem::Paint(Painter& painter) const {
    for (const Swarm& swarm : _swarms) {
        if (!swarm.motes.empty()) PaintSwarm(painter, swarm);
    }
}

void ParticleSystem::PaintSwarm(Painter& painter, const Swarm& swarm) const {
    const ParticleEmitter& emitter = *swarm.emitter;
    const Matrix4 space = emitter.isLocal ? Object().WorldMatrix() : Matrix4();
    // The object's scale counts once: here for local motes, whose own scale stays 1, and in
    // `mote.scale` for the others.
    const float spaceScale = emitter.isLocal ? MeanScale(Object(), emitter.facing) : 1;
    const Quaternion view = painter.View().Object().Rotation();
    const Axes plane =
        emitter.facing == ParticleFacing::Ground ? Axes{kRight, kForward} : Axes{view * kRight, view * kUp};

    for (const Mote& mote : swarm.motes) {
        const Vector3 pull = kUp * (-emitter.gravity * mote.scale);
        const Flight flight = FlightAfter(mote.age, mote.velocity, pull, emitter.drag);
        const Axes axes = emitter.facing == ParticleFacing::Motion
                              ? plane.PointedAlong(glm::mat3(space) * flight.velocity)
                              : plane.Turned(mote.angle + mote.spin * mote.age);
        // OnAnimate removes motes whose age has reached their life, so the share stays below 1 and
        // within the keys.
        const float share = mote.age / mote.life;
        const float half = mote.size * mote.scale * spaceScale * emitter.growth.At(share) / 2;
        const Vector3 center(space * glm::vec4(mote.origin + flight.shift, 1));
        painter.Draw(emitter.sprite,
                     CenteredQuad(center, axes.right * half, axes.up * (half * emitter.stretch),
                                  emitter.color.At(share) * tint));
    }
}

}  // namespace thicket
