/*
 * Sets up fights with round figures, so that results can be worked out by hand, and reads back
 * what a fighter shows on screen. Player, Enemy and Restat pass their rows through RoundNumbers,
 * with the caller's tweak applied on top. Walk and ThrowAndLand run the simulation themselves,
 * while the readers at the end look into models, panels and particles without changing them.
 */
#include "fight.h"

#include <algorithm>

#include "characters/character_model.h"
#include "characters/panel/char_info_panel.h"
#include "characters/panel/damage_text.h"
#include "core/particle_controller.h"
#include "data/data_controller.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

const Vector3 kFarCorner{-12, 0, -12};

}  // namespace

// The caller's tweak comes last and so wins over the figures above it. It is captured by value,
// since the returned function may be called after the argument is gone. Fields not set here keep
// what the fighter's own row holds.
Fight::Tweak Fight::RoundNumbers(const Tweak& tweak) {
    return [tweak](CharacterData& row) {
        row.hp = kHp;
        row.hpRegen = 0;
        row.moveSpeed = 4;
        row.skillPower = 2;
        row.skillReload = 7;
        row.wp1Damage = kShot;
        row.wp1Reload = 1.25f;
        row.wp1Range = 8;
        row.wp1FlySpeed = 12;
        row.wp1ShotCount = 1;
        row.wp1HitType = HitType::NORMAL;
        row.wp1WFStart = 1.2f;
        row.wp1WFEnd = 2.4f;
        row.wp1SplashRange = 1.5f;
        row.wp2Damage = kBlast;
        row.wp2Reload = 5;
        row.wp2Range = 6;
        row.wp2EffectTime = 2.5f;
        row.wp2EffectPower = kPower;
        row.wp2EffectRange = 4.4f;
        row.wp2LifeTime = 3;
        if (tweak) tweak(row);
    };
}

Character& Fight::Player(const std::string& name, const Tweak& tweak) {
    Character& player = SpawnPlayer(name, RoundNumbers(tweak));
    // Each player brings an enemy in the far corner, so the scene holds one more enemy than a test
    // places.
    Enemy(kFarCorner);
    return player;
}

Character& Fight::Enemy(Vector3 position, const std::string& name, const Tweak& tweak) {
    return SpawnEnemy(name, position, RoundNumbers(tweak));
}

Fight::Tweak Fight::SkillPower(float power) {
    return [power](CharacterData& row) { row.skillPower = power; };
}

Fight::Tweak Fight::Shots(int count) {
    return [count](CharacterData& row) { row.wp1ShotCount = count; };
}

void Fight::Restat(Character& fighter, const Tweak& tweak) {
    for (const CharacterData* row : DataController::Instance().CharacterDataList()) {
        if (row->name != fighter.gameData.name) continue;
        // Works on a copy, so the shared list keeps its rows. It starts from the listed row, so
        // tweaks given at spawning are lost unless passed again.
        CharacterData changed = *row;
        RoundNumbers(tweak)(changed);
        fighter.SetData({changed, 1, 1, 1});
    }
}

void Fight::Walk(Character& fighter, Vector3 direction, float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds / kFrameSeconds); ++frame) {
        fighter.Move(direction);
        RunFrames();
    }
}

void Fight::ThrowAndLand(Character& thrower, Vector3 target) {
    thrower.QuickThrow(target);
    // Waits for grenades from any thrower, while other bullets may still be flying at the end.
    RunUntil([] { return std::ranges::none_of(InFlight(), &DefaultBullet::isGrenade); });
}

void Fight::PlantTrees(Rect ground, std::optional<int> laneX) {
    std::vector<std::pair<char, Vector2>> cells{{'S', {0, 0}}, {'P', {-10, 10}}, {'Z', {0, -5}}};
    for (int x = RoundToInt(ground.min.x); x < RoundToInt(ground.max.x); ++x) {
        // An empty laneX equals no number, so nothing is left out. Upper ends are excluded: from
        // (-2, 0) to (2, 3) with lane 0 gives 3 * 3 = 9 trees.
        if (x == laneX) continue;
        for (int z = RoundToInt(ground.min.y); z < RoundToInt(ground.max.y); ++z) {
            cells.emplace_back('T', Vector2(x, z));
        }
    }
    UseMap("enemies 0\nfirst_call 0", cells);
}

void Fight::Afflict(Character& fighter, BuffType type, float seconds, float value) {
    fighter.buffChecker.AddBuff({-1, seconds, value, type}, true);
}

Color Fight::BodyColor(const Character& fighter) {
    return fighter._characterModel->BodyMaterials().front()->color;
}

std::string Fight::SkillIcon(const Character& fighter) {
    const Image& icon = *fighter._infoPanel->_skillBuffIcon;
    // A hidden icon and one without a sprite both give an empty name.
    return icon.IsActive() && icon.sprite != nullptr ? icon.sprite->Name() : "";
}

std::vector<std::string> Fight::Numbers(const Character& fighter) {
    std::vector<std::string> shown;
    for (const DamageText* number : fighter._infoPanel->textList) {
        if (number->IsActive()) shown.push_back(number->text->text);
    }
    return shown;
}

std::vector<std::string> Fight::Numbers(const Character& fighter, Color color) {
    std::vector<std::string> shown;
    for (const DamageText* number : fighter._infoPanel->textList) {
        // Opacity is left out, so a half faded number still matches; the color passed in has to be
        // opaque itself.
        const bool isOfColor = number->text->color.WithAlpha(1) == color;
        if (number->IsActive() && isOfColor) shown.push_back(number->text->text);
    }
    return shown;
}

int Fight::PlayingParticles(std::string_view name) {
    const std::vector<Particle*> all = ParticleController::Instance().Object().FindAllInTree<Particle>();
    return static_cast<int>(std::ranges::count_if(all, [name](const Particle* copy) {
        // A prefix is enough, so "Hit" would count a copy named "HitBig" too.
        return copy->IsPlaying() && copy->Object().Name().starts_with(name);
    }));
}

int Fight::TakenParticles(std::string_view name) {
    const std::vector<Particle*> all = ParticleController::Instance().Object().FindAllInTree<Particle>();
    return static_cast<int>(std::ranges::count_if(all, [name](const Particle* copy) {
        // Counts active copies whether or not they are playing at the moment.
        return copy->IsActive() && copy->Object().Name().starts_with(name);
    }));
}

}  // namespace thicket
