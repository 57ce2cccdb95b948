// The controller of a map scene: one match, from its set-up through the countdown to the result screen.
#pragma once

#include <map>
#include <string>

#include "core/enums.h"
#include "core/singleton.h"
#include "match/sudden_death.h"
#include "platform/scene/template.h"

namespace thicket {

class Animator;
class Button;
class Camera;
class Character;
class EnemyCtrl;
class GameOverPopup;
class IngameCountdownPopup;
class Joystick;
class KillLoger;
class Particle;
class Sprite;
class SpriteStorage;
class Text;

class GameScene final : public SceneInstance<GameScene> {
public:
    // The state outlasts the scene. A pause does not change it.
    static GameState State();
    static bool IsPlayGame() { return State() == GameState::Play; }

    // Empty outside a match.
    static Ref<Camera> MainCamera() { return Published(&GameScene::_mainCamera); }
    static Ref<Camera> ObjectUICamera() { return Published(&GameScene::_objectUICamera); }
    static Ref<Camera> UICamera() { return Published(&GameScene::_uiCamera); }
    static Ref<Camera> MinimapCamera() { return Published(&GameScene::_minimapCamera); }

    SuddenDeathArgs SuddenDeathArg() const { return _suddenDeath->Args(); }
    Vector3 ScreenToWorldPosition(Vector3 pos) const;

    // A fighter has fallen. Both are fighter indexes; the killer may also be the zone.
    void NoticeKill(int kill, int death);

    // Puts a newly made enemy on the field.
    void ReadyEnemy(EnemyCtrl& enemy, Vector3 position) const;

    void OnTouchPauseButton();
    void OnTouchHomeButton();

    // Set by the scene.
    Camera* _mainCamera = nullptr;
    Camera* _objectUICamera = nullptr;
    Camera* _uiCamera = nullptr;
    Camera* _minimapCamera = nullptr;
    Button* pauseButton = nullptr;
    SpriteStorage* spriteStorage = nullptr;
    Animator* sceneChangeAnimator = nullptr;
    Joystick* joystickController = nullptr;
    int mapWidth = 0;
    int enemyCount = 0;
    int firstCallCount = 0;
    KillLoger* killLogger = nullptr;
    Text* _killCountText = nullptr;
    Text* _minText = nullptr;
    Text* _secText = nullptr;
    SuddenDeath* _suddenDeath = nullptr;
    GameOverPopup* _gameOverPopup = nullptr;
    IngameCountdownPopup* _ingameCountdownPopup = nullptr;
    Template<Particle> _characterMoveParticle;

private:
    static Ref<Camera> Published(Camera* GameScene::*camera);
    static void SetState(GameState state);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void CallPlayerCharacter(const std::string& id);
    void FollowWithCameras(SceneObject& fighter) const;
    void CallFirstBatch();
    void CallEnemyCharacter(const std::string& id);
    void EnterField(Character& fighter, Vector3 position) const;

    Sequence WaitForLoading();
    void ShowClock();
    const Sprite* HeadOf(int playerIdx) const;
    void CountKill(int kill, int death);
    void ReplaceFallenEnemy();
    Sequence EndMatch();

    std::map<int, int> _killCountDictionary;
    float _currentTime = 0;
};

}  // namespace thicket
