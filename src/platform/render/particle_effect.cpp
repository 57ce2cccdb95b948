/*
 * Turns the text of a particle asset into a ParticleEffect. An `emitter` line opens an emitter
 * with its sprite and the struct's defaults, and the setting lines after it change the one opened
 * last, so their order matters. A setting's first word picks a member through the tables, and a
 * small reader parses the rest of the line into it. LoadParticleEffect hands this reading to
 * CachedAsset under the effect's name.
 */
#include "platform/render/particle_effect.h"

#include <limits>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/storage/asset_cache.h"
#include "platform/storage/asset_lines.h"

namespace thicket {
namespace {

// These all go through ReadAmount, which refuses negatives. Gravity is absent because it may be
// negative, which pulls particles upwards.
const Choices<float ParticleEmitter::*> kAmounts = {
    {"delay", &ParticleEmitter::delay},      {"duration", &ParticleEmitter::duration},
    {"burst", &ParticleEmitter::burst},      {"rate", &ParticleEmitter::perSecond},
    {"per_unit", &ParticleEmitter::perUnit}, {"drag", &ParticleEmitter::drag},
    {"stretch", &ParticleEmitter::stretch}};

const Choices<Spread ParticleEmitter::*> kSpreads = {
    {"life", &ParticleEmitter::life}, {"speed", &ParticleEmitter::speed}, {"rise", &ParticleEmitter::rise},
    {"size", &ParticleEmitter::size}, {"angle", &ParticleEmitter::angle}, {"spin", &ParticleEmitter::spin}};

const Choices<EmitterShape> kShapes = {{"point", EmitterShape::Point}, {"sphere", EmitterShape::Sphere},
                                       {"dome", EmitterShape::Dome},   {"cone", EmitterShape::Cone},
                                       {"disc", EmitterShape::Disc},   {"ring", EmitterShape::Ring}};

const Choices<ParticleFacing> kFacings = {{"camera", ParticleFacing::Camera},
                                          {"ground", ParticleFacing::Ground},
                                          {"motion", ParticleFacing::Motion}};

float ReadAmount(AssetLine& line) {
    const float amount = line.Number();
    if (amount < 0) line.Fail("the amount is negative");
    return amount;
}

// A single number gives a fixed value, and two may come in either order: "2 1" gives least 1 and
// most 2.
Spread ReadSpread(AssetLine& line) {
    const float first = line.Number();
    const float second = line.AtEnd() ? first : line.Number();
    return {std::min(first, second), std::max(first, second)};
}

// The first key is read without asking AtEnd, so `keys` has at least one entry. OverLife::At needs
// that, since it computes keys.size() - 1.
template <class T>
OverLife<T> ReadOverLife(AssetLine& line, T (AssetLine::*readKey)()) {
    OverLife<T> values{{(line.*readKey)()}};
    while (!line.AtEnd()) values.keys.push_back((line.*readKey)());
    return values;
}

void ReadShape(AssetLine& line, ParticleEmitter& emitter) {
    emitter.shape = line.OneOf(kShapes, "shape");
    // A point takes no number. For the other shapes just one field is written: the angle for a
    // cone, the radius otherwise.
    if (emitter.shape == EmitterShape::Point) return;
    (emitter.shape == EmitterShape::Cone ? emitter.coneAngle : emitter.radius) = ReadAmount(line);
}

void ReadSetting(AssetLine& line, ParticleEmitter& emitter) {
    if (const auto amount = line.AcceptOneOf(kAmounts)) {
        emitter.*(*amount) = ReadAmount(line);
    } else if (line.Accept("loop")) {
        // An infinite duration puts the emitter's end at infinity, so the time check in
        // ParticleSystem::Emit never ends it.
        emitter.duration = std::numeric_limits<float>::infinity();
    } else if (line.Accept("local")) {
        emitter.isLocal = true;
    } else if (line.Accept("shape")) {
        ReadShape(line, emitter);
    } else if (line.Accept("offset")) {
        emitter.offset = line.Triple();
    } else if (line.Accept("gravity")) {
        emitter.gravity = line.Number();
    } else if (line.Accept("face")) {
        emitter.facing = line.OneOf(kFacings, "way to face");
    } else if (line.Accept("grow")) {
        emitter.growth = ReadOverLife(line, &AssetLine::Number);
    } else if (line.Accept("color")) {
        emitter.color = ReadOverLife(line, &AssetLine::HexColor);
    } else {
        const auto spread = line.OneOf(kSpreads, "setting");
        emitter.*spread = ReadSpread(line);
    }
    // ReadSpread has sorted the two values, so testing the smaller covers the whole range: "life 0
    // 2" fails. PaintSwarm divides by a particle's life, so it must not be 0.
    if (emitter.life.least <= 0) line.Fail("a life must be longer than 0");
}

ParticleEffect ReadEffect(const std::string& asset) {
    ParticleEffect effect;
    for (AssetLine& line : ReadAssetLines(asset)) {
        if (line.Accept("emitter")) {
            effect.emitters.push_back({.sprite = Sprite::Load(line.Word())});
        } else if (effect.emitters.empty()) {
            line.Fail("an emitter must come first");
        } else {
            ReadSetting(line, effect.emitters.back());
        }
        line.ExpectEnd();
    }
    if (effect.emitters.empty()) throw FatalError(Format("malformed asset {}: it has no emitter", asset));
    return effect;
}

}  // namespace

// A ParticleSystem keeps pointers to the emitters inside this effect, so the effect must outlive
// it.
const ParticleEffect& LoadParticleEffect(std::string_view name) {
    const auto read = [name] { return ReadEffect(Format("particles/{}.particles", name)); };
    return CachedAsset<ParticleEffect>(name, read);
}

}  // namespace thicket
