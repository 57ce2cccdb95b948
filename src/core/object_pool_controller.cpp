/*
 * Hands out activated copies of named templates and takes them back for reuse. OnCreate sorts the
 * scene's lists into storages, which must happen before a request by name can succeed. A request
 * finds its template there, and for pooled kinds the pool then supplies a free copy or makes one.
 * Returning a copy does not take it off its shelf; it clears the marks that make it count as
 * taken.
 */
#include "core/object_pool_controller.h"

#include "characters/areas/grenade_effect_object.h"
#include "characters/areas/skill_object.h"
#include "characters/character.h"
#include "characters/weapons/default_bullet.h"
#include "characters/weapons/grenade_pre_location.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

template <class T>
T& Activated(T& copy) {
    copy.SetActive(true);
    return copy;
}

template <class T>
bool HasOrLog(const TemplateStorage<T>& storage, std::string_view name) {
    // Asking first keeps At from throwing, so the caller can return null for an unknown name.
    if (storage.Has(name)) return true;
    Log::Info("ERROR - Invalid name : {}", name);
    return false;
}

template <class T>
void Release(T& copy) {
    copy.isUsed = false;
    copy.SetActive(false);
}

}  // namespace

void ObjectPoolController::OnCreate() {
    SceneInstance::OnCreate();
    _characterStorage.Fill(_characterList);
    _grenadeEffectObjectStorage.Fill(_grenadeEffectObjectList);
    _bulletStorage.Fill(_bulletList);
    _skillObjectStorage.Fill(_skillObjectList);
}

DefaultBullet& ObjectPoolController::GetUnusedBullet(std::string_view name) {
    // A bullet is free when inactive, so activating it here keeps the next request from getting
    // the same one.
    return Activated(_bulletPool.Take(name, _bulletStorage.At(name), Object(), &Component::IsActive));
}

Character& ObjectPoolController::GetUnusedCharacter(std::string_view name) {
    return Activated(Function::CreateCopiedObject(std::string(name), _characterStorage.At(name), Object()));
}

GrenadePreLocation& ObjectPoolController::GetUnusedGrenadePreLocation() {
    return Activated(_gplPool.Take("GPL", _grenadePreLocation, Object(), &Component::IsActive));
}

GrenadeEffectObject* ObjectPoolController::GetUnusedGrenadeEffectObject(std::string_view name) {
    if (!HasOrLog(_grenadeEffectObjectStorage, name)) return nullptr;
    const Template<GrenadeEffectObject>& original = _grenadeEffectObjectStorage.At(name);
    // A set isUsed marks a taken effect, whereas bullets and markers go by activity.
    return &Activated(_grenadeEffectObjectPool.Take(name, original, Object(), &GrenadeEffectObject::isUsed));
}

SkillObject* ObjectPoolController::GetUnusedSkillObject(std::string_view name) {
    if (!HasOrLog(_skillObjectStorage, name)) return nullptr;
    SkillObject& copy =
        _skillObjectPool.Take(name, _skillObjectStorage.At(name), Object(), &SkillObject::isUsed);
    // Set before activation, so that a request made during it cannot get this same copy.
    copy.isUsed = true;
    return &Activated(copy);
}

void ObjectPoolController::ReturnToPool(DefaultBullet& bullet) {
    // Take hands a copy out as it was left, so scale and rotation are reset for the next shot.
    bullet.Object().SetLocalScale(kOne);
    bullet.Object().SetLocalRotation({});
    Release(bullet);
}

void ObjectPoolController::ReturnToPool(GrenadePreLocation& marker) {
    // The marker pool looks at activity alone, so there is no flag to clear.
    marker.SetActive(false);
}

void ObjectPoolController::ReturnToPool(GrenadeEffectObject& effect) {
    Release(effect);
}

void ObjectPoolController::ReturnToPool(SkillObject& skillObject) {
    Release(skillObject);
}

std::vector<DefaultBullet*> ObjectPoolController::CurrentUsingBullets() const {
    std::vector<DefaultBullet*> inFlight;
    for (const auto& [name, copies] : _bulletPool.Shelves()) {
        // The flag decides here, although the bullet pool itself goes by activity.
        std::ranges::copy_if(copies, std::back_inserter(inFlight), &DefaultBullet::isUsed);
    }
    return inFlight;
}

}  // namespace thicket
