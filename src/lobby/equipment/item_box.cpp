/*
 * Draws one tile and reports its touches. A tile is reused, so Initialize must run between two
 * items; SetItemBox leaves marks and listeners as they are. The three marks share one black
 * screen.
 */
#include "lobby/equipment/item_box.h"

#include "lobby/texts.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

constexpr std::string_view kEquippedCode = "16056";

}  // namespace

void ItemBox::Initialize() {
    OnBoxTouchAEventListener.Clear();
    OnBoxTouchBEventListener.Clear();
    equipData.reset();
    _face.Show(nullptr, nullptr, 0);
    SetEquiped(false);
    SetUpped(false);
    SetSelected(false);
}

void ItemBox::SetItemBox(const EquipData& data, const Sprite* icon, const Sprite* background) {
    equipData = data;
    _face.Show(icon, background, data.level);
}

void ItemBox::SetEquiped(bool isOn) {
    _equippedText->text = LocalText(kEquippedCode);
    _blackScreenImage->SetActive(isOn);
    _equippedImage->SetActive(isOn);
}

void ItemBox::SetUpped(bool isOn) {
    _blackScreenImage->SetActive(isOn);
    _uppedImage->SetActive(isOn);
}

void ItemBox::SetSelected(bool isOn) {
    // A worn tile keeps its black screen when its selection ends; only the selected mark goes out.
    if (!_equippedImage->IsActive()) _blackScreenImage->SetActive(isOn);
    _selectedImage->SetActive(isOn);
}

void ItemBox::OnPointerDownItemButton() {
    if (!equipData) return;
    // The arguments hold a copy of the item, so a drag keeps it even if the tile is put away.
    OnBoxTouchAEventListener.Raise(
        {Vector2(Position()), this, _face._iconImage->sprite, _face._levelImage->sprite, *equipData});
}

void ItemBox::OnTouchItemButton() {
    if (equipData) OnBoxTouchBEventListener.Raise(*equipData);
}

}  // namespace thicket
