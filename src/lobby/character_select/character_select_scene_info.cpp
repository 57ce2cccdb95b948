// What the character select screen tells about the centred fighter.
#include "core/function.h"
#include "core/sprite_storage.h"
#include "data/data_controller.h"
#include "data/ingame_character_data.h"
#include "data/player_manager.h"
#include "lobby/character_select/character_select_scene.h"
#include "lobby/texts.h"
#include "platform/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

// Stands in for a name, a description or a figure of a fighter that is not owned.
constexpr const char* kUnknown = "???";
constexpr Color kUnownedIconTint = Color::Hex(0x282828);

// Ownership is asked of the player's profile by the fighter's number on each call, so a fresh
// unlock shows the next time the screen is filled.
bool IsOwned(const CharacterData& data) {
    return PlayerManager::Instance().IsOwnCharacter(data.number);
}

// The text is looked up only for an owned fighter; for another one the code goes unused.
std::string TextIfOwned(const CharacterData& data, std::string_view code) {
    return IsOwned(data) ? LocalText(code) : kUnknown;
}

// ShowStats asks this to decide whether the first weapon's shot count is taken with gear or
// without.
bool TakesExtraShots(ShootType type) {
    return type == ShootType::RADIAL || type == ShootType::MULTY || type == ShootType::RAPIDFIRE;
}

// None for a fighter that is not owned or is at the top level.
std::optional<CharLevelUpCost> NextLevelCost(const std::string& id) {
    // A null here means the profile has no level entry for the fighter, so there is no level to
    // look up a cost for.
    const CharacterLevelArgs* levels = PlayerManager::Instance().GetCharacterWeaponLevel(id);
    return levels != nullptr ? DataController::Instance().GetCharLevelupRequire(levels->level) : std::nullopt;
}

}  // namespace

// Only checks and spends nothing. The cost is tested first because the other two tests read
// through it, so a fighter without a next level gives false.
bool CharacterSelectScene::CanLevelUp(const std::string& id) {
    const PlayerManager& player = PlayerManager::Instance();
    const std::optional<CharLevelUpCost> cost = NextLevelCost(id);
    return cost && player.IsEnoughCard(id, cost->cards) && player.IsEnoughGold(cost->gold);
}

// Fills the same widgets for whichever fighter is passed, so both branches must write each stat;
// otherwise the numbers of the fighter shown before would stay.
void CharacterSelectScene::SetCharacterInfo(const CharacterData& data) {
    _nameText->text = TextIfOwned(data, data.charNameLocalCode);
    if (IsOwned(data)) {
        ShowStats(data);
    } else {
        for (Text* stat : {_hpText, _damageText, _speedText, _criticalText}) stat->text = kUnknown;
        _levelText->text = "?";
    }
    ShowLevelRequirement(data);

    const PlayerManager& player = PlayerManager::Instance();
    // Counted apart from ownership: a locked fighter may already have cards, and one without a
    // card entry shows 0.
    const int cards = player.IsOwnCharacterCard(data.number) ? player.GetCharacterCardCount(data.number) : 0;
    _cardCountText->text = std::to_string(cards);
    _cardImage->sprite = _spriteStorage->GetSpriteForKey("card_" + Function::ToLower(data.name));
}

// The numbers are those that a match would use: the fighter's own, and what its gear adds to them.
void CharacterSelectScene::ShowStats(const CharacterData& data) {
    // Built with no gear, so that subtracting it from the geared one leaves just what the gear
    // adds.
    const IngameCharacterData bare(data, {});
    const IngameCharacterData geared(data, PlayerManager::Instance().CurrentEquippedList());
    // The bonus is a percentage of the bare damage, rounded down: 15 percent of 50 is 7.5 and
    // shows as 7.
    const int damageBonus = FloorToInt(geared.WP1DamageUp() * bare.WP1Damage() / 100);
    // Gear changes the shown count only for the types that TakesExtraShots accepts; for the others
    // the bare count stands.
    const int shots = (TakesExtraShots(data.wp1Type) ? geared : bare).WP1ShootCount();

    // With 1000 bare and 1150 geared, the bonus part reads "+ 150".
    _hpText->text = Format("{}({})", bare.hp, BonusText(Format("+ {}", geared.hp - bare.hp)));
    _damageText->text =
        Format("{}({} / {})\n{}", PlainDecimal(bare.WP1Damage()), BonusText(Format("+ {}", damageBonus)),
               BonusText(Format("x {}", shots)), PlainDecimal(bare.WP2Damage()));
    _speedText->text = Format("{}({})", PlainDecimal(bare.moveSpeed),
                              BonusText(Format("+ {:.1f}", geared.moveSpeed - bare.moveSpeed)));
    // Unlike the stats above, this is the total with gear, not split into base and bonus.
    _criticalText->text = PlainDecimal(geared.WP1Critical()) + "%";
    _levelText->text = std::to_string(bare.level);
}

void CharacterSelectScene::ShowLevelRequirement(const CharacterData& data) {
    const std::optional<CharLevelUpCost> cost = NextLevelCost(data.number);
    // The same words in either language, like the quests' rewards.
    _levelRequireText->text =
        cost ? Format("레벨업 필요 수치 - 카드: {0}, 코인: {1}", cost->cards, cost->gold) : "";
    // A locked fighter has no cost either, so the second notice tests ownership too; without that
    // both would show at once.
    _lockedNotice->SetActive(!IsOwned(data));
    _topLevelNotice->SetActive(IsOwned(data) && !cost);
    _levelUpButton->interactable = CanLevelUp(data.number);
}

// Shows three attacks, each with an icon, a name and a description. A locked fighter keeps its
// real icons under a dark tint, while its texts are hidden.
void CharacterSelectScene::SetAttackInfo(const CharacterData& data) {
    const auto showIcon = [&](Image& icon, const char* keyPrefix) {
        icon.sprite = _spriteStorage->GetSpriteForKey(keyPrefix + Function::ToLower(data.name));
        // White has to be set again for an owned fighter, because the same image may still carry
        // the dark tint.
        icon.color = IsOwned(data) ? Color::White : kUnownedIconTint;
    };
    showIcon(*_fwIconImage, "primary_");
    showIcon(*_swIconImage, "secondary_");
    showIcon(*_skIconImage, "skill_");
    _fwNameText->text = TextIfOwned(data, data.mainNameLocalCode);
    _fwInfoText->text = TextIfOwned(data, data.mainExpLocalCode);
    _swNameText->text = TextIfOwned(data, data.subNameLocalCode);
    _swInfoText->text = TextIfOwned(data, data.subExpLocalCode);
    _skNameText->text = TextIfOwned(data, data.skillNameLocalCode);
    _skInfoText->text = TextIfOwned(data, data.skillExpLocalCode);
}

}  // namespace thicket
