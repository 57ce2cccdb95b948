#include "playtest/tour_match.h"

#include "characters/character.h"
#include "match/game_scene.h"
#include "match/sub_bush.h"
#include "playtest/match_play.h"
#include "playtest/routes.h"
#include "playtest/tour_guide.h"
#include "playtest/tour_sight.h"
#include "playtest/tour_thumbs.h"

namespace thicket {
namespace {

// The player waits in the bush nearest the middle of the map until an enemy hides in another close by, and
// goes after it: it shows once they share the bush. Should it leave its bush first, the player waits for
// another.
class BushHunt {
public:
    // Once the player has come close to a hidden enemy, and shares a bush with the one that it goes after.
    bool IsOver() const { return _hasShownHidden && _hidden != nullptr && IsSharingABush(*_hidden); }

    // A frame of it. The first time that the player is close to the enemy that it goes after while that still
    // hides, the album has the picture.
    void Step(Fingers& fingers, Thumbs& thumbs, Album& album) {
        if (_hidden == nullptr || !_hidden->isBush || !_hidden->IsAlive()) {
            _hidden = NearestHiddenEnemy(kNear);
        }
        if (_hidden == nullptr) return WaitInABush(fingers, thumbs);
        if (!_hasShownHidden && _hidden->IsHiddenInBush() && IsClose(*_hidden)) {
            album.Take("bush_enemy_hidden");
            _hasShownHidden = true;
        }
        thumbs.StepToward(_hidden->Position());
    }

private:
    static constexpr float kNear = 12;
    static constexpr float kClose = 5;

    static void WaitInABush(Fingers& fingers, Thumbs& thumbs) {
        if (!ThePlayer().isBush && !thumbs.StepToward(BushNearestTheMiddle())) return;
        thumbs.Stand();
        fingers.RunFrames();
    }

    static bool IsClose(const Character& enemy) {
        return GroundDistance(enemy.Position(), ThePlayer().Position()) < kClose;
    }

    static bool IsSharingABush(const Character& enemy) {
        return ThePlayer().isBush && enemy.isBush &&
               GroundDistance(enemy.Position(), ThePlayer().Position()) < SubBush::inBushDistance;
    }

    const Character* _hidden = nullptr;
    bool _hasShownHidden = false;
};

class MatchGuide : public Guide {
public:
    using Guide::Guide;

    void ShowMap(const MapChoice& map) {
        EnterMatch(_run, map);
        Show(Format("{}_countdown", map.name));
        if (map.scene == kMapChoices.front().scene) {
            ShowControls();
            ShowBushes();
        }
        ShowFight(map);
        Show(Format("{}_result", map.name));
        if (map.scene == kMapChoices.back().scene) ShowVideo();
        _run.Tap("Result/Home");
        WaitForScene(_run, SceneIndex::MainMenu);
    }

    void MustHaveSeenTheFights() const {
        for (const Lookout& lookout : _lookouts) lookout.MustHaveTaken();
    }

    // The player hides in a bush far from the enemies, and once the zone has begun to close, in the bush
    // farthest from its middle, until the zone has closed in on it.
    void ShowZone(const MapChoice& map) {
        EnterMatch(_run, map);
        WaitForPlay(_run);
        Thumbs thumbs(_run);
        HideIn(thumbs, BushFarthestFromTheEnemies());
        _album.Take("bush_player");
        WaitForTheZoneToClose();
        HideIn(thumbs, BushFarthestFrom(GameScene::Instance()->SuddenDeathArg().centerPos));
        WaitFor([] { return BeyondTheZone() > -3; }, "zone");
        _album.Take("zone");
        WaitFor([] { return BeyondTheZone() > 2; }, "zone_outside");
        _album.Take("zone_outside");
        GoHome(_run);
    }

private:
    void HideIn(Thumbs& thumbs, Vector3 bush) {
        thumbs.WalkTo(bush);
        thumbs.Stand();
        _run.RunFor(0.5f);
    }

    void WaitFor(const std::function<bool()>& hasCome, std::string_view moment) {
        const auto aFrame = [this] { _run.RunFrames(); };
        StepUntil(hasCome, aFrame, moment);
    }

    // Once the last enemy has come in and another has fallen.
    void WaitForTheZoneToClose() {
        const float openWidth = GameScene::Instance()->SuddenDeathArg().width;
        WaitFor([openWidth] { return GameScene::Instance()->SuddenDeathArg().width < openWidth; },
                "the zone");
    }

    // Both sticks held, and the pause.
    void ShowControls() {
        WaitForPlay(_run);
        Thumbs thumbs(_run);
        const Vector3 toTheMiddle = -Flattened(ThePlayer().Position());
        thumbs.Aim("StickA", toTheMiddle);
        _album.Take("aim_line");
        thumbs.Release();
        thumbs.Aim("StickB", toTheMiddle);
        _album.Take("aim_throw");
        thumbs.Release();
        _run.Tap("Pause");
        _run.RunFor(1);
        _album.Take("pause");
        _run.Tap("Pause");
    }

    void ShowBushes() {
        Thumbs thumbs(_run);
        BushHunt hunt;
        StepUntil([&] { return hunt.IsOver(); }, [&] { hunt.Step(_run, thumbs, _album); }, "a shared bush");
        thumbs.Stand();
        _run.RunFrames(2);  // The bush's marker finds the enemy in the frame after.
        _album.Take("bush_shared");
    }

    // The fight's picture is taken again whenever the crowd has grown.
    void ShowFight(const MapChoice& map) {
        const std::string fight = Format("{}_fight", map.name);
        int largestCrowd = -1;
        int frame = 0;
        PlayMatch(_run, _run.Seed(), [&] {
            for (Lookout& lookout : _lookouts) lookout.Watch(_album);
            if (++frame % 45 != 0 || CrowdAroundThePlayer() <= largestCrowd) return;
            largestCrowd = CrowdAroundThePlayer();
            _album.Retake(fight);
        });
    }

    void ShowVideo() {
        TapAndShow("Result/Video", "video");
        _run.RunUntil([] { return Fingers::Find("CloseVideo") == nullptr; });
        Show("video_paid");
    }

    std::vector<Lookout> _lookouts{
        {"kill_feed", [] { return Fingers::Find("KillFeed/KillLog0") != nullptr; }, 10},
        {"numbers", ShowsHealingAndDamage},
    };
};

}  // namespace

void ShowMatches(PlaytestRun& run, Album& album) {
    MatchGuide guide(run, album);
    for (const MapChoice& map : kMapChoices) guide.ShowMap(map);
    guide.MustHaveSeenTheFights();
    guide.ShowZone(kMapChoices.back());
}

}  // namespace thicket
