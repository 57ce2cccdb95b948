// The opening of one chest: first the closed chest, and after a tap on it a tile for each reward.
#pragma once

#include <string_view>
#include <vector>

#include "data/chest_popup_reward_args.h"
#include "lobby/popup_base.h"
#include "platform/scene/template.h"

namespace thicket {

class Button;
class ChestRewardBox;
class Image;
class Sprite;
class SpriteStorage;

class ChestRewardPopup final : public PopupBase {
public:
    // Everything in the chest is in the saved profile when this returns, so leaving early loses nothing.
    void SetRewardPopup(int boxLevel, const ChestPopupRewardArgs& chestArgs);

    void OnTouchBoxButton();
    void OnTouchCloseButton() override;

    const Sprite* GetEquipBox(int grade) const;
    const Sprite* GetItemIcon(std::string_view spriteKey) const;

    // Set by the scene.
    SpriteStorage* _spriteStorage = nullptr;
    Image* _boxImage = nullptr;
    Button* _boxButton = nullptr;
    Button* _acceptButton = nullptr;
    SceneObject* _titleBanner = nullptr;
    SceneObject* _rewardGroup = nullptr;  // The tiles go under it.
    Template<ChestRewardBox> _cardBaseCRB;
    Template<ChestRewardBox> _coinBaseCRB;
    Template<ChestRewardBox> _itemBaseCRB;

private:
    void GiveCoins();
    void GiveCards();
    void GiveItems();
    ChestRewardBox& AddTile(const Template<ChestRewardBox>& kind);
    void ShowRewards(bool areShown);

    ChestPopupRewardArgs _chestArgs;
    std::vector<ChestRewardBox*> _chestRewardBoxList;
};

}  // namespace thicket
