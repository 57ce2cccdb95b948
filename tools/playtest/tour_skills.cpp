#include "playtest/tour_skills.h"

#include <map>
#include <optional>

#include "characters/character.h"
#include "characters/weapons/grenade_pre_location.h"
#include "core/function.h"
#include "core/global.h"
#include "data/data_controller.h"
#include "playtest/profiles.h"
#include "playtest/routes.h"
#include "playtest/tour_guide.h"
#include "playtest/tour_sight.h"
#include "playtest/tour_thumbs.h"

namespace thicket {
namespace {

constexpr float kWaitForAnEnemy = 40;

struct Fighter {
    std::string id;
    std::string name;  // In lower case, as the pictures are named.
};

std::vector<Fighter> TheRoster() {
    std::vector<Fighter> roster;
    for (const CharacterData* fighter : DataController::Instance().CharacterDataList()) {
        roster.push_back({fighter->number, Function::ToLower(fighter->name)});
    }
    return roster;
}

// Toward the nearest enemy in view, or else the most open way.
Vector3 TheWayToAnEnemy() {
    const Character* enemy = NearestEnemyInView();
    return enemy != nullptr ? Flattened(enemy->Position() - ThePlayer().Position()) : MostOpenWay();
}

bool IsAnyEnemyInView(const std::function<bool(const Character&)>& isSo) {
    return std::ranges::any_of(EnemiesInView(), [&](const Character* enemy) { return isSo(*enemy); });
}

bool IsPoisoned(const Character& fighter) {
    return fighter.buffState.contains(BuffType::DOTDMG);
}

// A match with one fighter, from a restart of the game with it chosen to the moment that shows it at work.
// Each moment is given the fighter's name.
class FighterGuide : public Guide {
public:
    using Guide::Guide;

    void StartWith(const Fighter& fighter, const MapChoice& map) {
        _album.BeforeRestart();
        _run.Restart();
        _run.Prepare([&] { SaveProfileWithFighter(fighter.id); });
        LaunchToMainMenu(_run);
        EnterMatch(_run, map);
        WaitForPlay(_run);
        _thumbs.emplace(_run);
    }

    // The next fighter's visit restarts the game.
    void End() { _thumbs.reset(); }

    void ShootCharged(const std::string& fighter) {
        PressSkill();
        Shoot(TheWayToAnEnemy());
        _run.RunFrames(5);
        _album.Take(SkillOf(fighter));
    }

    void RaiseShield(const std::string& fighter) { PressSkillAndShow(fighter, 10); }
    void FadeAway(const std::string& fighter) { PressSkillAndShow(fighter, 30); }
    void GlowRed(const std::string& fighter) { PressSkillAndShow(fighter, 24); }
    void StrikeAPose(const std::string& fighter) { PressSkillAndShow(fighter, 15); }
    void Burrow(const std::string& fighter) { PressSkillAndShow(fighter, 30); }

    // The dash goes the way that the fighter last walked.
    void Dash(const std::string& fighter) {
        _thumbs->Walk(MostOpenWay(), 10);
        PressSkillAndShow(fighter, 2);
    }

    void AimFanAndDash(const std::string& fighter) {
        AimAndShow("aim_fan");
        Dash(fighter);
    }

    void AimWedgeAndDash(const std::string& fighter) {
        AimAndShow("aim_wedge");
        Dash(fighter);
    }

    // The barrier stands behind the fighter, who faces the way of the shots: up the screen, so that it stands
    // below her in view.
    void AimParallelAndPutUpBarrier(const std::string& fighter) {
        AimAndShow("aim_parallel", kForward);
        PressSkillAndShow(fighter, 10);
    }

    // The skill ends the main weapon's cooldown, so a second burst follows the first at once.
    void ShootTwice(const std::string& fighter) {
        Shoot(TheWayToAnEnemy());
        PressSkill();
        Shoot(TheWayToAnEnemy());
        _run.RunFrames(2);
        _album.Take(SkillOf(fighter));
    }

    void JumpBehindAnEnemy(const std::string& fighter) {
        constexpr float kWithinTheJump = Global::HORBEE_SKILL_RANGE - 1;
        StepUntil([] { return NearestEnemyInView(kWithinTheJump) != nullptr; },
                  [this] { StepTowardAnEnemy(); }, fighter, kWaitForAnEnemy);
        PressSkillAndShow(fighter, 3);
    }

    // The poison's first bite comes a second after the throw has landed.
    void Poison(const std::string& fighter) { ThrowUntilMarked("throw_" + fighter, IsPoisoned, 33); }
    void Stun(const std::string& fighter) { ThrowUntilMarked("throw_" + fighter, &Character::IsStun, 3); }
    // Once the throw's own burst has faded, the mark shows alone.
    void Lock(const std::string& /*fighter*/) { ThrowUntilMarked("mark_lock", &Character::IsLock, 20); }
    void Slow(const std::string& /*fighter*/) { ThrowUntilMarked("mark_slow", &Character::IsSlow, 24); }

    // Then a shell of his blasts where it meets a fighter or a wall.
    void ShootChargedAndBlast(const std::string& fighter) {
        ShootCharged(fighter);
        StepUntil([] { return IsEffectPlayingInView("blast"); }, [this] { ShootAtAnEnemy(); }, "a blast",
                  kWaitForAnEnemy);
        _run.RunFrames(3);
        _album.Take("blast_" + fighter);
    }

    // Then his throw, halfway through its flight over the mark that fills until it lands, and a beat of the
    // drum that it leaves there.
    void ShootTwiceAndDrum(const std::string& fighter) {
        ShootTwice(fighter);
        bool hasShownTheFlight = false;
        const auto showTheFlight = [&] {
            const GrenadePreLocation* mark = LandingMarkInView();
            if (hasShownTheFlight || mark == nullptr) return;
            _run.RunFor(mark->WaitTime / 2);
            _album.Take("throw_flight");
            hasShownTheFlight = true;
        };
        const std::string drum = "area_" + fighter;
        ThrowAndShow(
            "throw_" + fighter, [&] { return IsEffectPlayingInView(drum); }, 4, showTheFlight);
    }

private:
    static std::string SkillOf(const std::string& fighter) { return "skill_" + fighter; }

    void PressSkill() { _run.Tap("Controls/Skill"); }

    void PressSkillAndShow(const std::string& fighter, int framesLater) {
        PressSkill();
        _run.RunFrames(framesLater);
        _album.Take(SkillOf(fighter));
    }

    void Shoot(Vector3 direction) {
        _thumbs->Aim("StickA", direction);
        _thumbs->Release();
    }

    void AimAndShow(std::string_view moment, Vector3 direction = TheWayToAnEnemy()) {
        _thumbs->Aim("StickA", direction);
        _album.Take(moment);
        _thumbs->Release();
    }

    void StepTowardAnEnemy() {
        const Character* enemy = NearestShownEnemy();
        if (enemy == nullptr || _thumbs->StepToward(enemy->Position())) _run.RunFrames();
    }

    // Goes after the enemies until one is within reach, and shoots at the nearest whenever the stick is
    // ready.
    void ShootAtAnEnemy() {
        const Character* enemy = NearestEnemyInView(ThePlayer().gameData.WP1Range());
        if (enemy == nullptr) return StepTowardAnEnemy();
        _thumbs->Stand();
        Thumbs::IsReady("StickA") ? Shoot(Flattened(enemy->Position() - ThePlayer().Position()))
                                  : _run.RunFrames();
    }

    // Goes after the enemies until one is within reach, and throws at the nearest whenever the stick is
    // ready, until the moment has come.
    void ThrowAndShow(
        std::string_view moment, const std::function<bool()>& hasCome, int framesLater,
        const std::function<void()>& afterAThrow = [] {}) {
        const float reach = ThePlayer().gameData.WP2Range();
        const auto throwOrApproach = [&] {
            if (NearestEnemyInView(reach) == nullptr) return StepTowardAnEnemy();
            _thumbs->Stand();
            if (!Thumbs::IsReady("StickB")) return _run.RunFrames();
            _run.Tap("StickB");
            afterAThrow();
        };
        StepUntil(hasCome, throwOrApproach, moment, kWaitForAnEnemy);
        _run.RunFrames(framesLater);
        _album.Take(moment);
    }

    // Until an enemy in view has been marked so.
    void ThrowUntilMarked(std::string_view moment, const std::function<bool(const Character&)>& isMarked,
                          int framesLater) {
        ThrowAndShow(
            moment, [&] { return IsAnyEnemyInView(isMarked); }, framesLater);
    }

    std::optional<Thumbs> _thumbs;
};

using Moment = void (FighterGuide::*)(const std::string& fighter);

const std::map<std::string_view, Moment> kMoments{
    {"als", &FighterGuide::ShootCharged},
    {"ari", &FighterGuide::RaiseShield},
    {"baba", &FighterGuide::Dash},
    {"bebee", &FighterGuide::AimParallelAndPutUpBarrier},
    {"bency", &FighterGuide::FadeAway},
    {"doogie", &FighterGuide::AimFanAndDash},
    {"wingky", &FighterGuide::GlowRed},
    {"zed", &FighterGuide::AimWedgeAndDash},
    {"bandi", &FighterGuide::RaiseShield},
    {"doori", &FighterGuide::ShootTwiceAndDrum},
    {"horbee", &FighterGuide::JumpBehindAnEnemy},
    {"kkomi", &FighterGuide::Poison},  // The four without a skill show their throw at work.
    {"lia", &FighterGuide::Lock},
    {"morpho", &FighterGuide::RaiseShield},
    {"nari", &FighterGuide::Slow},
    {"rozi", &FighterGuide::ShootChargedAndBlast},
    {"ruby", &FighterGuide::ShootCharged},
    {"shasha", &FighterGuide::StrikeAPose},
    {"soose", &FighterGuide::Stun},
    {"wormi", &FighterGuide::Burrow},
};

Moment MomentOf(const Fighter& fighter) {
    const auto moment = kMoments.find(fighter.name);
    if (moment == kMoments.end()) {
        throw std::logic_error(Format("The tour has no moment for {}", fighter.name));
    }
    return moment->second;
}

// Each fighter has a map of its own; one whose moment does not come there tries the next map.
void ShowAtWork(FighterGuide& guide, const Fighter& fighter, std::size_t turn) {
    const Moment moment = MomentOf(fighter);
    for (std::size_t tries = 1;; ++tries) {
        guide.StartWith(fighter, kMapChoices.at((turn + tries - 1) % kMapChoices.size()));
        try {
            (guide.*moment)(fighter.name);
            return guide.End();
        } catch (const MissedMoment&) {
            guide.End();
            if (tries == kMapChoices.size()) throw;
        }
    }
}

}  // namespace

void ShowEveryFighterAtWork(PlaytestRun& run, Album& album) {
    FighterGuide guide(run, album);
    const std::vector<Fighter> roster = TheRoster();
    for (std::size_t turn = 0; turn < roster.size(); ++turn) ShowAtWork(guide, roster[turn], turn);
}

}  // namespace thicket
