/*
 * Walks the game from launch to an empty bag and takes a picture at each stop. Tour writes a rich
 * profile in the chosen language, and then one run and one album pass through the lobby, the
 * matches and, in English, the fighters at work. The lobby's stops hand over to one another at the
 * main menu. The album refuses a name that it has already taken, so a new stop needs a moment of
 * its own.
 */
#include "playtest/tour.h"

#include "content/scenes.h"
#include "data/data_controller.h"
#include "playtest/profiles.h"
#include "playtest/routes.h"
#include "playtest/tour_guide.h"
#include "playtest/tour_match.h"
#include "playtest/tour_skills.h"

namespace thicket {
namespace {

class LobbyGuide : public Guide {
public:
    using Guide::Guide;

    void ShowStart() {
        StartGame();
        _run.RunFor(2);
        Show("loading");
        // Waited for here as well as in ReachMainMenu, because the picture of the nickname field
        // must be taken before that route fills it in.
        WaitForScene(_run, SceneIndex::MainMenu);
        Show("nickname");
        ReachMainMenu(_run);
        Show("main_menu");
        // The first press brings up the question whether to leave, and the second puts it away.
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
        // Three turns of the ring bring up a fighter that the rich profile does not own; a change
        // to the roster or to that profile can change who stands here.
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
        // The tile is looked up again for each tap, so place 0 means the first tile that is active
        // at that moment.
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
        ShowChest();
        // Buys the same offer until a purchase no longer brings up ClearPopup; what stands there
        // then is the picture of too little money. The press of Back at the start of a pass closes
        // what the purchase before left open.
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

    // Once every item has gone, the bag says how to come by one.
    void ShowAnEmptyBag() {
        // The screenshots' renderer must go before the engine that it draws. Once is enough for
        // both restarts below, since no picture is taken until the last engine runs.
        _album.BeforeRestart();
        _run.Restart();
        // The restart above gives the save step an engine that has not started the game; Prepare
        // then restarts once more, so that the game loads the stripped profile.
        _run.Prepare(SaveProfileWithoutGear);
        LaunchToMainMenu(_run);
        TapAndShow("Equipment", "equipment_empty");
        GoHome(_run);
    }

private:
    void ShowChest() {
        ChooseOffer(_run, "Chest2");
        Show("shop_chest");
        TapAndShow("Confirm", "chest_closed");
        TapAndShow("ChestReward/Box", "chest_open");
        _run.Tap("ChestReward/Accept");
        Show("shop_chests");
    }
};

void ShowLobby(PlaytestRun& run, Album& album) {
    LobbyGuide guide(run, album);
    guide.ShowStart();
    guide.ShowFighters();
    guide.ShowEquipment();
    guide.ShowQuests();
    guide.ShowShop();
}

}  // namespace

int Tour(PlaytestRun& run, SystemLanguage language, const std::filesystem::path& folder) {
    run.Prepare([language] {
        // Goes first, because it creates the DataController whose language is set next.
        SaveRichProfile();
        DataController::Instance().Option().Language = language;
        DataController::Instance().SaveOptionData();
    });
    Album album(folder);
    ShowLobby(run, album);
    ShowMatches(run, album);
    // A fighter at work shows no text that a language changes, so those pictures are taken once.
    if (language == SystemLanguage::English) ShowEveryFighterAtWork(run, album);
    // Left to the end, because it gives away the gear that the other stops show.
    LobbyGuide(run, album).ShowAnEmptyBag();
    return album.Count();
}

}  // namespace thicket
