/*
 * Builds a ring of fighter models from the catalogue and keeps the info panel in step with the
 * centred one. Catalogue rows are paired with the scene's models by name, and those that match
 * enter the ring. A drag hides the panel and a stop fills and shows it again, while a check late
 * in each frame catches turns that raise no stop. SetCharacter stores the centred model, and the
 * button handlers act on that model, so it must have run before them. Their changes go through
 * PlayerManager, after which the panel is refilled.
 */
#include "lobby/character_select/character_select_scene.h"

#include "data/data_controller.h"
#include "data/player_manager.h"
#include "lobby/character_select/select_character.h"
#include "lobby/circular_list/circular_scroll_view.h"
#include "platform/animation/animator.h"
#include "platform/services/log.h"
#include "platform/ui/button.h"

namespace thicket {
namespace {

constexpr Color kUnownedTint{0.1f, 0.1f, 0.1f, 1};

}  // namespace

void CharacterSelectScene::OnCreate() {
    SceneInstance::OnCreate();
    TranslateFixedTexts();
}

void CharacterSelectScene::OnStart() {
    ShowGoldAndGems();
    // The ring must be filled before Init below, as this supplies the boxes and the position to
    // centre.
    FillRing();
    _characterScrollView->OnScrollStopEventListener.Add([this] {
        // A snap that was still due goes off under the next drag, while the ring is far from rest.
        if (!_characterScrollView->IsDragged()) SetCharacter();
    });
    _characterScrollView->OnScrollBeginEventListener.Add([this] { OnOffCharacterInfo(false); });
    _characterScrollView->Init();
}

// The arrows turn the ring without a scroll-stop, and the info must never be another fighter's.
void CharacterSelectScene::OnLateFrame() {
    // A hidden panel cannot show the wrong fighter, so nothing is refilled while a drag keeps it
    // hidden.
    if (_centerCharacter == nullptr || !_charInfoCanvas->IsActive()) return;
    if (_centerCharacter != &ModelAtCenter()) SetCharacter();
}

void CharacterSelectScene::FillRing() {
    for (SelectCharacter* model : _modelList) _modelDictionary[model->Object().Name()] = model;
    _dataList = DataController::Instance().CharacterDataList();
    _listBank->SetListBank({_dataList.begin(), _dataList.end()});
    for (const CharacterData* data : _dataList) {
        // Only paired models are activated, so a model without a row stays inactive, and a row
        // without a model is logged and left out.
        if (_modelDictionary.contains(data->name)) {
            AddToRing(*_modelDictionary.at(data->name), *data);
        } else {
            Log::Warning("Invalide LoadKey : {}", data->name);
        }
    }
}

void CharacterSelectScene::AddToRing(SelectCharacter& model, const CharacterData& data) {
    const PlayerManager& player = PlayerManager::Instance();
    model.SetData(data);
    model.SetActive(true);
    if (!player.IsOwnCharacter(data.number)) model.SetColor(kUnownedTint);
    if (data.number == player.CurrentCharacterID()) {
        // The size before the model is appended is the position it will get: the third model gets
        // 2. This must stay ahead of the push_back below.
        _characterScrollView->centeredContentID = static_cast<int>(_charBoxList.size());
    }

    ListBox& box = model.Object().Get<ListBox>();
    box.SetData(&data);
    _characterScrollView->boxList.push_back(&box);
    _charBoxList.push_back(&model);
}

SelectCharacter& CharacterSelectScene::ModelAtCenter() const {
    const ListBox* box = _characterScrollView->GetCenteredBox();
    // The centred box is null when no row found a model; stopping here spares the callers a null
    // check.
    if (box == nullptr) throw std::logic_error("No fighter has a model in the ring");
    return box->Object().Get<SelectCharacter>();
}

// The fighter who was in the centre before keeps its step forward until the next drag.
void CharacterSelectScene::SetCharacter() {
    _centerCharacter = &ModelAtCenter();
    _centerCharacter->StepForward();

    // All models return to idling first, then the centred one gets its own animation; in the other
    // order "Breath" would replace "Select".
    for (SelectCharacter* model : _charBoxList) model->animator->Play("Breath");
    _centerCharacter->animator->Play("Select");

    const CharacterData& data = *_centerCharacter->Data();
    // A fighter that is not owned can be viewed but not selected.
    _selectButton->interactable = PlayerManager::Instance().IsOwnCharacter(data.number);
    SetCharacterInfo(data);
    SetAttackInfo(data);
    OnOffCharacterInfo(true);
}

void CharacterSelectScene::OnOffCharacterInfo(bool isOn) {
    _charNameUIObject->SetActive(isOn);
    _charCardUIObject->SetActive(isOn);
    _selectButton->SetActive(isOn);
    _levelUpButton->SetActive(isOn);
    // OnLateFrame reads this canvas as the sign that the info is showing, so it must switch
    // together with the rest.
    _charInfoCanvas->SetActive(isOn);
}

void CharacterSelectScene::OnTouchSelectButton() {
    PlayerManager& player = PlayerManager::Instance();
    const std::string& id = _centerCharacter->Data()->number;
    // Repeated here because SetCurrentCharacterID accepts any ID.
    if (!player.IsOwnCharacter(id)) return;
    player.SetCurrentCharacterID(id);
    player.SaveData();
    OnTouchBackButton();
}

void CharacterSelectScene::OnTouchLevelupButton() {
    PlayerManager& player = PlayerManager::Instance();
    const CharacterData& data = *_centerCharacter->Data();
    // The steps below use the cost without testing it and ignore whether each payment succeeded,
    // so they rely on this check.
    if (!CanLevelUp(data.number)) return;

    // The price depends on the present level, so it is read before the level rises: going from 3
    // to 4 must use the price for level 3.
    const auto cost = DataController::Instance().GetCharLevelupRequire(player.GetCharacterLevel(data.number));
    Log::Info("Character Level up : {}", data.number);
    player.RemoveCharacterCard(data.number, cost->cards, true);
    player.UseGold(cost->gold);
    player.LevelUpCharacter(data.number, true);
    SetCharacterInfo(data);
    ShowGoldAndGems();
}

void CharacterSelectScene::OnTouchAddCardButton() {
    const CharacterData& data = *_centerCharacter->Data();
    // For a fighter that is not owned, this one card is spent on the unlocking and the count shown
    // is 0.
    PlayerManager::Instance().AddCharacterCard(data.number, 1, true);
    SetCharacterInfo(data);
}

void CharacterSelectScene::OnTouchClearCardButton() {
    PlayerManager& player = PlayerManager::Instance();
    const CharacterData& data = *_centerCharacter->Data();
    // GetCharacterCardCount throws for a fighter without a card entry, so this comes first.
    if (!player.IsOwnCharacterCard(data.number)) return;
    // Removing exactly what is held leaves an entry of 0; the fighter stays owned.
    player.RemoveCharacterCard(data.number, player.GetCharacterCardCount(data.number), true);
    SetCharacterInfo(data);
}

}  // namespace thicket
