// A match's templates and their copies: projectiles, landing markers, areas, skill objects and fighters.
// The pools only grow, and the copies are this object's children, so they last as long as the scene.
#pragma once

#include <string_view>
#include <vector>

#include "core/named_pool.h"
#include "core/singleton.h"

namespace thicket {

class BushObject;
class Character;
class DefaultBullet;
class GrenadeEffectObject;
class GrenadePreLocation;
class SkillObject;

class ObjectPoolController final : public SceneInstance<ObjectPoolController> {
public:
    // All are handed out active. These throw for a name that has no template.
    DefaultBullet& GetUnusedBullet(std::string_view name);
    Character& GetUnusedCharacter(std::string_view name);  // Always a new copy.
    GrenadePreLocation& GetUnusedGrenadePreLocation();

    // These log such a name and give null.
    GrenadeEffectObject* GetUnusedGrenadeEffectObject(std::string_view name);
    SkillObject* GetUnusedSkillObject(std::string_view name);

    void ReturnToPool(DefaultBullet& bullet);
    void ReturnToPool(GrenadePreLocation& marker);
    void ReturnToPool(GrenadeEffectObject& effect);
    void ReturnToPool(SkillObject& skillObject);

    // Name by name in the order of their first request, and the oldest copy first.
    std::vector<DefaultBullet*> CurrentUsingBullets() const;

    // Set by the scene.
    std::vector<Template<DefaultBullet>> _bulletList;
    std::vector<Template<Character>> _characterList;
    std::vector<Template<GrenadeEffectObject>> _grenadeEffectObjectList;
    std::vector<Template<SkillObject>> _skillObjectList;
    Template<GrenadePreLocation> _grenadePreLocation;
    std::vector<BushObject*> bushList;

private:
    void OnCreate() override;

    TemplateStorage<Character> _characterStorage;
    TemplateStorage<GrenadeEffectObject> _grenadeEffectObjectStorage;
    TemplateStorage<DefaultBullet> _bulletStorage;
    TemplateStorage<SkillObject> _skillObjectStorage;
    NamedPool<DefaultBullet> _bulletPool;
    NamedPool<GrenadeEffectObject> _grenadeEffectObjectPool;
    NamedPool<SkillObject> _skillObjectPool;
    NamedPool<GrenadePreLocation> _gplPool;
};

}  // namespace thicket
