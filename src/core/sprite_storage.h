// A scene's sprites, by name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace thicket {

class Sprite;

class SpriteStorage final : public Component {
public:
    // Null for a key that the scene does not hold.
    const Sprite* GetSpriteForKey(std::string_view key) const;

    // Set by the scene.
    std::vector<const Sprite*> _spriteList;

private:
    void OnCreate() override;

    std::map<std::string, const Sprite*, std::less<>> _spriteDictionary;
};

}  // namespace thicket
