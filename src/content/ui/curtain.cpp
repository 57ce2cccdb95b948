#include "content/ui/curtain.h"

#include "content/ui/elements.h"

namespace thicket {
namespace {

constexpr float kEdgeHeight = 150;
constexpr float kOverlap = 100;  // How far each edge reaches past the middle of the screen.

// Built as the lower one; the upper one is the same upside down.
SceneObject& AddHedge(SceneObject& curtain, std::string name) {
    SceneObject& hedge = AddElement(curtain, std::move(name));
    const float solidTop = kEdgeHeight - kOverlap - 2;
    Image& solid =
        AddImage(hedge, "Solid", Between({0, 0}, {1, 0.5f}, {.top = solidTop}), {}, Palette::kPine);
    solid.isPlain = true;
    AddImage(solid, "Leaves", Stretch(), "leaf_wallpaper", Palette::kLeaf.WithAlpha(0.25f)).isTiled = true;
    const Placement edge = Across(Anchor::Center, kOverlap - kEdgeHeight / 2, kEdgeHeight);
    AddImage(hedge, "Edge", edge, "hedge_edge").isTiled = true;
    return hedge;
}

}  // namespace

Animator& AddCurtain(UiParent canvas, CurtainStart start) {
    SceneObject& curtain = AddElement(canvas, "Curtain");
    AddCover(curtain, "Blocker", Stretch(), Color::Clear);
    AddHedge(curtain, "UpperHedge").SetLocalScale({1, -1, 1});
    AddHedge(curtain, "LowerHedge");
    AddIcon(curtain, "Emblem", At(Anchor::Center, {0, 30}, {560, 200}), "title_logo");

    Animator& animator = curtain.Add<Animator>();
    animator.SetAnimations(LoadAnimationSet("curtain"));
    if (start == CurtainStart::Covered) animator.Play("Covered");
    return animator;
}

}  // namespace thicket
