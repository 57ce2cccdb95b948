// A fighter's animated model with its weapon in its hand, for the match and the lobby alike.
#pragma once

#include <string_view>

namespace thicket {

class Animator;
class SceneObject;

struct FighterLook {
    SceneObject* model = nullptr;  // Its own placement is the caller's: no animation writes it.
    SceneObject* weapon = nullptr;
    SceneObject* secondWeapon = nullptr;  // Only for those who carry two.
    Animator* animator = nullptr;
};

// For the lobby, where a fighter fills much of the screen: rounder, with about four times the triangles.
constexpr int kCloseUpDetail = 2;

// `name` is the one in the character table, such as "Als".
FighterLook AddFighterLook(SceneObject& parent, std::string_view name, int detail = 1);

}  // namespace thicket
