// What a particle file says. assets/particles/README.md explains each field.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/color.h"
#include "platform/math.h"

namespace thicket {

class Sprite;

// Each particle draws its own value from between the two.
struct Spread {
    float least = 0;
    float most = 0;
};

// Values spaced evenly over a particle's life.
template <class T>
struct OverLife {
    T At(float share) const {
        const float place = share * static_cast<float>(keys.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)],
                    place - static_cast<float>(index));
    }

    std::vector<T> keys;
};

enum class EmitterShape { Point, Sphere, Dome, Cone, Disc, Ring };
enum class ParticleFacing { Camera, Ground, Motion };

struct ParticleEmitter {
    const Sprite* sprite = nullptr;

    float delay = 0;
    float duration = 0;  // Infinite for one that loops.
    float burst = 0;
    float perSecond = 0;
    float perUnit = 0;

    EmitterShape shape = EmitterShape::Point;
    float radius = 0;
    float coneAngle = 0;
    Vector3 offset;
    bool isLocal = false;

    Spread life{0.5f, 0.5f};
    Spread speed;
    Spread rise;
    Spread size{0.3f, 0.3f};
    Spread angle;
    Spread spin;
    float gravity = 0;
    float drag = 0;

    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1;
    OverLife<float> growth{{1}};
    OverLife<Color> color{{Color::White}};
};

struct ParticleEffect {
    std::vector<ParticleEmitter> emitters;
};

}  // namespace thicket
