/*
 * Builds interface elements whose animation restarts whenever they are enabled. AddMoving makes a
 * holder with an inner "Moving" object, and the starter on the holder plays the state chosen by
 * the Motion value. Callers fill the inner object, and AddRays does so with a turning image over a
 * still glow.
 */
#include "content/ui/motion.h"

#include <array>

#include "content/ui/elements.h"
#include "platform/animation/animator.h"

namespace thicket {
namespace {

class MotionStarter final : public Component {
public:
    MotionStarter(Motion motion, float delay) : _motion(motion), _delay(delay) {}

private:
    void OnEnable() override { StartSequence(PlayAfterDelay()); }

    Sequence PlayAfterDelay() {
        // Indexed by the Motion value, so the order must match the enum: Motion::Pulse is 2 and
        // plays "Pulse".
        constexpr std::array kStates{"Pop", "Spin", "Pulse", "Wobble"};
        Animator& animator = Object().Get<Animator>();
        if (_delay > 0) {
            animator.Play("Waiting");
            co_await Seconds(_delay);
        }
        animator.Play(kStates.at(static_cast<std::size_t>(_motion)), 0);
    }

    Motion _motion;
    float _delay;
};

}  // namespace

SceneObject& AddMoving(UiParent parent, std::string name, const Placement& placement, Motion motion,
                       float delay) {
    SceneObject& holder = AddElement(parent, std::move(name), placement);
    SceneObject& moving = AddElement(holder, "Moving");
    // The animator goes on before the starter, which looks it up on the same object.
    holder.Add<Animator>().SetAnimations(LoadAnimationSet("interface"));
    holder.Add<MotionStarter>(motion, delay);
    return moving;
}

void AddRays(UiParent parent, const Placement& placement, Color color) {
    AddImage(parent, "Glow", placement, "soft_glow", color);
    AddImage(AddMoving(parent, "Rays", placement, Motion::Spin), "Light", Stretch(), "light_rays", color);
}

}  // namespace thicket
