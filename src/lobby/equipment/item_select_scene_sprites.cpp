// The pictures of the equipment screen's items and options.
#include "core/function.h"
#include "core/sprite_storage.h"
#include "data/equip_option_data.h"
#include "data/player_manager.h"
#include "lobby/equipment/item_select_scene.h"
#include "lobby/equipment/item_stats.h"
#include "platform/format.h"

namespace thicket {

void ItemSelectScene::ShowItem(const ItemFace& face, const EquipData& item) const {
    face.Show(GetIconOf(item), GetBackgroundOf(item), item.level);
}

// An option's level picks its background as an item's grade does.
void ItemSelectScene::ShowOption(const ItemFace& face, const EquipOptionData& option, int level) const {
    face.Show(GetOptionSprite(option.target, option.option), GetItemBGSprite(level), level);
}

// A weapon's picture follows the chosen fighter, not the item: its key is built from the current
// character's name, and spriteKey is read for gear alone.
const Sprite* ItemSelectScene::GetIconOf(const EquipData& item) const {
    if (!IsWeapon(item.type)) return GetItemSprite(item.spriteKey);
    const std::string& fighter = PlayerManager::Instance().CurrentCharacterData().name;
    return item.type == EquipType::WEAPON1 ? GetFWSprite(fighter) : GetSWSprite(fighter);
}

// The enum's number goes straight into the key, so renumbering the item classes would ask for
// other boxes.
const Sprite* ItemSelectScene::GetBackgroundOf(const EquipData& item) const {
    return GetItemBGSprite(static_cast<int>(item.itemClass));
}

// The name is lowered first, so the storage key must carry the fighter's name in lower case.
const Sprite* ItemSelectScene::GetFWSprite(std::string_view name) const {
    return _spriteStorage->GetSpriteForKey(Format(Global::FORMAT_NAME_FW_SPRITE, Function::ToLower(name)));
}

const Sprite* ItemSelectScene::GetSWSprite(std::string_view name) const {
    return _spriteStorage->GetSpriteForKey(Format(Global::FORMAT_NAME_SW_SPRITE, Function::ToLower(name)));
}

// Both names go into the key as NameOf spells them, without the lowering that fighter names get,
// so a changed spelling there changes the key.
const Sprite* ItemSelectScene::GetOptionSprite(OptionTarget target, OptionName option) const {
    return _spriteStorage->GetSpriteForKey(
        Format(Global::FORMAT_NAME_OPTION_SPRITE, NameOf(target), NameOf(option)));
}

const Sprite* ItemSelectScene::GetItemSprite(std::string_view spriteKey) const {
    return _spriteStorage->GetSpriteForKey(spriteKey);
}

// Item classes and option levels share this one set of boxes, so every number that either can take
// needs a sprite.
const Sprite* ItemSelectScene::GetItemBGSprite(int grade) const {
    return _spriteStorage->GetSpriteForKey(Format(Global::FORMAT_NAME_ITEM_BOX, grade));
}

}  // namespace thicket
