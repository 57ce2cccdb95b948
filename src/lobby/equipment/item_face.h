// How an item or an option is pictured wherever it appears: its icon on a graded background, with its level.
#pragma once

namespace thicket {

class Image;
class Sprite;
class Text;

struct ItemFace {
    void Show(const Sprite* icon, const Sprite* background, int level) const;

    // Set by the scene.
    Image* _iconImage = nullptr;
    Image* _levelImage = nullptr;  // The background, and the parent of the others.
    Text* _levelText = nullptr;
};

}  // namespace thicket
