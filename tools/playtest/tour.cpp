#include "playtest/tour.h"

#include "characters/character.h"
#include "content/scenes.h"
#include "data/data_controller.h"
#include "match/character_spawn_controller.h"
#include "match/game_scene.h"
#include "playtest/match_play.h"
#include "playtest/profiles.h"
#include "playtest/routes.h"
#include "playtest/screenshots.h"

namespace thicket {
namespace {

int EnemiesNearPlayer() {
    constexpr float kNear = 7;
    const std::vector<Character*> fighters = CharacterSpawnController::Instance()->Fighters();
    return static_cast<int>(std::ranges::count_if(fighters, [&](const Character* other) {
        return !other->isPlayer && other->IsAlive() && !other->isBush &&
               Distance(other->Position(), fighters[kPlayerIdx]->Position()) < kNear;
    }));
}

class Guide {
public:
    Guide(PlaytestRun& run, std::filesystem::path folder) : _run(run), _folder(std::move(folder)) {}

    void ShowStart() {
        StartGame();
        _run.RunFor(2);
        Show("loading");
        WaitForScene(_run, SceneIndex::MainMenu);
        Show("nickname");
        ReachMainMenu(_run);
        Show("main_menu");
        _run.Press(Key::Back);
        Show("exit");
        _run.Press(Key::Back);
        TapAndShow("Options", "options");
        TapAndShow("Graphics", "options_graphics");
        TapAndShow("Account", "options_account");
        _run.Tap("OptionPopup/Close");
    }

    void ShowFighters() {
        TapAndShow("Fighters", "fighters");
        for (int turn = 0; turn < 3; ++turn) {
            _run.Tap("NextFighter");
            _run.RunFor(2);
        }
        Show("fighters_not_owned");
        GoHome(_run);
    }

    void ShowEquipment() {
        TapAndShow("Equipment", "equipment");
        TapAndShow("SlotHelmet", "item");
        TapAndShow("EquipPopup/Option0", "item_option");
        _run.Press(Key::Back);
        _run.Tap("EquipPopup/Upgrade");
        for (int material = 0; material < 3; ++material) _run.Tap(TileAt("UpgradePopup/Items", 0));
        Show("item_upgrade");
        _run.Tap("UpgradePopup/Close");
        TapAndShow("SlotWeapon2", "weapon");
        TapAndShow("EquipPopup/Upgrade", "weapon_upgrade");
        _run.Tap("UpgradePopup/Close");
        GoHome(_run);
    }

    void ShowQuests() {
        TapAndShow("Quests", "quests");
        TapAndShow("Reward0", "quest_reward");
        _run.Press(Key::Back);
        GoHome(_run);
    }

    void ShowShop() {
        TapAndShow("Shop", "shop");
        ChooseOffer(_run, "Daily0");
        Show("shop_offer");
        TapAndShow("Confirm", "shop_receipt");
        _run.Press(Key::Back);
        ChooseOffer(_run, "Chest2");
        Show("shop_chest");
        TapAndShow("Confirm", "chest_closed");
        TapAndShow("ChestReward/Box", "chest_open");
        _run.Tap("ChestReward/Accept");
        Show("shop_chests");
        do {
            _run.Press(Key::Back);
            ChooseOffer(_run, "Gold2");
            _run.Tap("Confirm");
        } while (Fingers::Find("ClearPopup") != nullptr);
        Show("shop_not_enough");
        _run.Press(Key::Back);
        Show("shop_end");
        GoHome(_run);
    }

    void ShowMatch(const MapChoice& map) {
        EnterMatch(_run, map);
        Show(Format("{}_countdown", map.name));

        // The fight's picture is taken again whenever the crowd has grown.
        const std::filesystem::path fight = NextFile(Format("{}_fight", map.name));
        int largestCrowd = -1;
        int frame = 0;
        PlayMatch(_run, _run.Seed(), [&] {
            if (++frame % 45 != 0 || EnemiesNearPlayer() <= largestCrowd) return;
            largestCrowd = EnemiesNearPlayer();
            _screenshots.Save(fight);
        });
        Show(Format("{}_result", map.name));
        if (map.scene == kMapChoices.back().scene) ShowVideo();
        _run.Tap("Result/Home");
        WaitForScene(_run, SceneIndex::MainMenu);
    }

    int Count() const { return _count; }

private:
    void ShowVideo() {
        TapAndShow("Result/Video", "video");
        _run.RunUntil([] { return Fingers::Find("CloseVideo") == nullptr; });
        Show("video_paid");
    }

    std::filesystem::path NextFile(std::string_view name) {
        return _folder / Format("{:02}_{}.png", ++_count, name);
    }

    // Once what has just been opened has come to rest.
    void Show(std::string_view name) {
        _run.RunFor(1.3f);
        _screenshots.Save(NextFile(name));
    }

    void TapAndShow(std::string_view element, std::string_view name) {
        _run.Tap(element);
        Show(name);
    }

    PlaytestRun& _run;
    std::filesystem::path _folder;
    Screenshots _screenshots;
    int _count = 0;
};

}  // namespace

int Tour(PlaytestRun& run, SystemLanguage language, const std::filesystem::path& folder) {
    run.Prepare([language] {
        SaveRichProfile();
        DataController::Instance().Option().Language = language;
        DataController::Instance().SaveOptionData();
    });
    Guide guide(run, folder);
    guide.ShowStart();
    guide.ShowFighters();
    guide.ShowEquipment();
    guide.ShowQuests();
    guide.ShowShop();
    for (const MapChoice& map : kMapChoices) guide.ShowMatch(map);
    return guide.Count();
}

}  // namespace thicket
