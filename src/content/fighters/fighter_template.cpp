/*
 * Builds a fighter's object tree in code and stores pointers to its parts in the fighter
 * component, which the kit's function has already added. BuildFighter runs the steps in a fixed
 * order, since later ones read what earlier ones stored. What must turn with the aim hangs on the
 * axis, while colliders, marks and the lock and slow effects hang on the root. Skill parts are
 * chosen by the fighter's class, not by its kit, and the training dummy passes through the same
 * steps.
 */
#include "content/fighters/fighter_template.h"

#include "characters/character_model.h"
#include "characters/roster/dash_fighter.h"
#include "characters/roster/morpho.h"
#include "characters/roster/shasha.h"
#include "characters/roster/test_character.h"
#include "characters/roster/wormi.h"
#include "characters/roster/zed.h"
#include "content/fighter_look.h"
#include "content/fighters/aim_indicators.h"
#include "content/fighters/info_panel.h"
#include "content/fighters/projectile_templates.h"
#include "content/fighters/roster_table.h"
#include "content/fighters/visuals.h"
#include "core/particle.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/world_sprite.h"

namespace thicket {
namespace {

constexpr float kBodyRadius = 0.36f;
constexpr float kHitRadius = 0.45f;
constexpr float kBodyHeight = 1.5f;
constexpr float kMuzzleReach = 0.3f;  // Within the body, so that no shot starts inside a wall.
constexpr float kPistolSpread = 0.14f;
constexpr float kShadowSize = 1.05f;
constexpr float kCircleSize = 1.3f;
constexpr float kMinimapIconSize = 2.8f;
constexpr float kMinimapIconHeight = 5;
constexpr float kShieldSize = 2.2f;
constexpr float kChainSize = 1.6f;
constexpr float kPadlockSize = 0.6f;
const Vector3 kPadlockPlace{0, 0.3f, -0.7f};
constexpr int kDummyIdx = -2;  // Not the index of any fighter, nor that of the zone.

void AddColliders(Character& fighter) {
    SceneObject& root = fighter.Object();
    fighter.rigidbody = &root.Add<Body>(LayerMask::Of(Layer::Obstacle_High, Layer::Obstacle_Middle,
                                                      Layer::Obstacle_Low, Layer::ObstacleCollision));

    // The body capsule gets a child of its own because a layer belongs to a whole object, and so
    // that AddBurrow can list it without the hit trigger. It is raised by half its height, 0.75,
    // to stand on the root's origin.
    SceneObject& body = root.AddChild("Body");
    body.SetLayer(Layer::ObstacleCollision);
    fighter.collisionCollider =
        &body.Add<CapsuleCollider>(kBodyRadius, kBodyHeight, kUp * kBodyHeight / 2.0f);

    // Shots have HitTrigger in their collision mask and not ObstacleCollision, so they meet this
    // capsule and not the body. It is the wider of the two, 0.45 against 0.36.
    fighter.hitTriggerObject = &root.AddChild("Hit trigger", kUp * kShotHeight);
    fighter.hitTriggerObject->SetLayer(Layer::HitTrigger);
    fighter.hitTriggerObject->Add<CapsuleCollider>(kHitRadius, kBodyHeight).MakeTrigger();
}

void AddModel(Character& fighter, const FighterKit& kit) {
    // Two levels are needed: the holder carries the CharacterModel, and the child below it carries
    // what is seen, the shadow included. AddShield later hangs its sprite on the child, and
    // AddBurrow lists the holder.
    SceneObject& holder = fighter.rotateAxis->AddChild("Model");
    SceneObject& shown = holder.AddChild("Shown");
    const FighterLook look = AddFighterLook(shown, kit.name);
    AddGroundSprite(shown, "world_shadow", GroundOrder::Shadow).size = Vector2(kShadowSize);

    auto& model = holder.Add<CharacterModel>();
    model.character = &fighter;
    model.characterModel = &shown;
    model.weaponModel = look.weapon;
    model.weaponModel2 = look.secondWeapon;
    fighter._characterModel = &model;
    fighter.animator = look.animator;
}

void AddAttackPoints(Character& fighter) {
    const auto addPoint = [&](const char* name, float x) {
        return &fighter.rotateAxis->AddChild(name, {x, kShotHeight, kMuzzleReach});
    };
    // Wormi gets two muzzles, 0.14 to either side of the axis and so 0.28 apart; the others get
    // one in the middle. The list must not be empty, since the aim lines take their starting
    // distance from its front entry.
    if (dynamic_cast<Wormi*>(&fighter) != nullptr) {
        fighter._mainAttackPoints = {addPoint("Muzzle", kPistolSpread), addPoint("Muzzle", -kPistolSpread)};
    } else {
        fighter._mainAttackPoints = {addPoint("Muzzle", 0)};
    }
    fighter._subAttackPoint = addPoint("Throw point", 0);
}

void AddMarks(Character& fighter) {
    SceneObject& root = fighter.Object();
    fighter.playerColorCircle = &AddGroundSprite(root, "world_ground_circle", GroundOrder::Circle);
    fighter.playerColorCircle->size = Vector2(kCircleSize);

    WorldSprite& icon = AddGroundSprite(root, "world_minimap_dot", GroundOrder::Circle);
    icon.size = Vector2(kMinimapIconSize);
    icon.sortingOrder = 100;
    icon.Object().SetLayer(Layer::Minimap);
    // This replaces the place that AddGroundSprite gave the icon and lifts it 5 units above the
    // root.
    icon.Object().SetLocalPosition(kUp * kMinimapIconHeight);
    fighter.minimapIconRenderer = &icon;
}

SceneObject& AddLockMark(SceneObject& root) {
    SceneObject& mark = root.AddChild("Lock");
    AddGroundSprite(mark, "world_lock_chain", GroundOrder::Aim).size = Vector2(kChainSize);
    AddUprightSprite(mark, "world_padlock", kPadlockPlace, kPadlockSize);
    return mark;
}

void AddEffects(Character& fighter, const FighterKit& kit) {
    SceneObject& root = fighter.Object();
    fighter._lockEffectObject = &AddLockMark(root);
    fighter._lockEffectObject->SetActive(false);
    fighter._slowEffectParticle = &AddCarriedParticle(root, "slow");
    fighter._slowEffectParticle->SetActive(false);
    // The point lies 0.2 behind the axis and turns with it, so it stays at the fighter's back
    // whichever way it faces.
    fighter._moveParticlePoint = &fighter.rotateAxis->AddChild("Heels", kForward * -0.2f);
    fighter._shootParticle = ParticleTemplate("muzzle", kit.code, FlashColor(kit.shotColor));
    fighter.downedParticle = ParticleTemplate("fall");
}

// It hangs on what is shown of the fighter, or it would give away one that hides in a bush.
void AddShield(ShieldFighter& fighter) {
    SceneObject& shown = *fighter._characterModel->characterModel;
    fighter._skillShildObject =
        &AddUprightSprite(shown, "world_shield", kUp * kBodyHeight / 2.0f, kShieldSize).Object();
    fighter._skillShildObject->SetActive(false);
}

void AddBurrow(Wormi& wormi) {
    // Both pointers come from earlier steps, AddModel and AddColliders. The mound is a child of
    // the root and not of the model, so it is not among these targets.
    wormi._skillTargets = {&wormi._characterModel->Object(), &wormi.collisionCollider->Object()};
    wormi._burrowMark = &AddStillModel(wormi.Object(), "skills/mound");
    AddCarriedParticle(*wormi._burrowMark, "burrow");
    wormi._burrowMark->SetActive(false);
}

void AddSkillParts(Character& fighter) {
    // The tests do not exclude one another: a fighter that matches several gets the parts for
    // each.
    auto* shielded = dynamic_cast<ShieldFighter*>(&fighter);
    // Morpho is left out even where it counts as a ShieldFighter, so its _skillShildObject is not
    // set here.
    if (shielded != nullptr && dynamic_cast<Morpho*>(&fighter) == nullptr) AddShield(*shielded);
    if (auto* dasher = dynamic_cast<DashFighter*>(&fighter)) {
        dasher->_skillParticleTemplate = ParticleTemplate("dash");
        dasher->_skillParticlePoint = &fighter.rotateAxis->AddChild("Dash point", kUp * 0.4f);
    }
    if (auto* wormi = dynamic_cast<Wormi*>(&fighter)) AddBurrow(*wormi);
    if (auto* shasha = dynamic_cast<Shasha*>(&fighter)) {
        // Needs the animator that AddModel stored. The handler holds a bare pointer to the
        // fighter, so it must not be called once the fighter is gone. Events with another name are
        // ignored.
        fighter.animator->onEvent.Add([shasha](const std::string& event) {
            if (event == "SkillEnd") shasha->StopSkill();
        });
    }
}

// The root never turns; only the axis does.
Character& BuildFighter(Character& fighter, const FighterKit& kit) {
    // The axis comes first, as the model, the attack points and the aim lines become its children.
    // AddAttackPoints must run before AddAimIndicators, which reads the front muzzle and hangs the
    // arc's start on the throw point. AddSkillParts must follow AddColliders and AddModel, whose
    // pointers it dereferences.
    fighter.rotateAxis = &fighter.Object().AddChild("Axis");
    AddColliders(fighter);
    AddModel(fighter, kit);
    AddAttackPoints(fighter);
    AddAimIndicators(fighter, dynamic_cast<Zed*>(&fighter) != nullptr ? AimShape::Wedge : AimShape::Line);
    AddMarks(fighter);
    AddEffects(fighter, kit);
    AddSkillParts(fighter);
    fighter._infoPanel = &AddInfoPanel(fighter);
    return fighter;
}

Character& BuildTrainingDummy(SceneObject& object) {
    // The component is a TestCharacter, not the kit's own fighter; Kkomi's kit lends its look and
    // its effect colors. The index and hit points are set after the build.
    Character& dummy = BuildFighter(object.Add<TestCharacter>(), KitOf("Kkomi"));
    dummy.playerIdx = kDummyIdx;
    dummy.gameData.hp = TestCharacter::kHitPoints;
    return dummy;
}

}  // namespace

Template<Character> FighterTemplate(const FighterKit& kit) {
    // The builder keeps a reference to the kit, so the kit must outlive the template. Rows of the
    // roster do, being static; a temporary kit would leave it dangling.
    return {std::string(kit.name),
            [&kit](SceneObject& object) -> Character& { return BuildFighter(kit.fighter(object), kit); }};
}

Template<Character> TrainingDummyTemplate() {
    return {"TestCharacter", BuildTrainingDummy};
}

}  // namespace thicket
