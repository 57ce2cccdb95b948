// One tile of a list of items.
#pragma once

#include <optional>

#include "data/equip_data.h"
#include "lobby/equipment/item_face.h"
#include "platform/event.h"
#include "platform/scene/component.h"

namespace thicket {

class ItemBox;

// A press on a tile.
struct ItemArgs {
    Vector2 position;  // The tile's, in the world.
    ItemBox* originBox = nullptr;
    const Sprite* iconSprite = nullptr;
    const Sprite* levelSprite = nullptr;
    EquipData equipData;
};

class ItemBox final : public Component {
public:
    void Initialize();  // No item, no marks and no listeners.
    void SetItemBox(const EquipData& data, const Sprite* icon, const Sprite* background);

    void SetEquiped(bool isOn);
    void SetUpped(bool isOn);     // Chosen to be fed to another item.
    void SetSelected(bool isOn);  // Being upgraded.

    void OnPointerDownItemButton();
    void OnTouchItemButton();

    std::optional<EquipData> equipData;
    Event<const ItemArgs&> OnBoxTouchAEventListener;   // Pressed.
    Event<const EquipData&> OnBoxTouchBEventListener;  // Tapped.

    // Set by the template.
    ItemFace _face;
    Image* _equippedImage = nullptr;
    Text* _equippedText = nullptr;
    Image* _blackScreenImage = nullptr;
    Image* _uppedImage = nullptr;
    Image* _selectedImage = nullptr;
};

}  // namespace thicket
