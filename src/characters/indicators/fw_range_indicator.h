// The main weapon's aim line, or fan of lines, from the muzzle to the first wall or the weapon's range.
#pragma once

#include <vector>

#include "core/global.h"
#include "platform/scene/component.h"

namespace thicket {

class Character;

struct FWIArgs {
    float maxRange = 0;
    ShootType shootType = ShootType::NORMAL;  // RADIAL draws a fan, every other type one line.
    int count = 1;
    float interval = 0;  // The fan's whole angle.
};

struct DirArgs {
    float angle = 0;  // From the facing.
    Vector3 dir;
};

class FWRangeIndicator final : public Component {
public:
    void Setting(const FWIArgs& args, LayerSet targetLayer = Global::LAYER_WP1_BLOCK);
    void OnOffIndicator(bool isOn);
    std::vector<DirArgs> GetIntervalDir(ShootType shootType, int count, float interval) const;

    // Set by the template.
    Character* _controller = nullptr;
    std::vector<SceneObject*> _rangeObjects;  // Each is one unit long, along its x axis.
    bool allScaled = false;                   // The single line widens with its length.

private:
    void OnLateFrame() override;
    void DrawSingleLine();
    void DrawFan();
    float LineLength(Vector3 direction) const;

    FWIArgs _args;
    LayerSet _targetLayers;
};

}  // namespace thicket
