// Makes a match's fighters and keeps their list, the queue of enemies still to come, and the map's points.
#pragma once

#include <queue>
#include <string>
#include <vector>

#include "core/singleton.h"

namespace thicket {

class Character;
class CharacterCtrler;
class EnemyCtrl;
class IngameCharacterData;
class PlayerCtrl;
class Text;

// A fighter's index is its place in the list, and the player's fighter is made first.
constexpr int kPlayerIdx = 0;

class CharacterSpawnController final : public SceneInstance<CharacterSpawnController> {
public:
    CharacterCtrler& operator[](int playerIdx) const { return *characterList.at(playerIdx); }

    // A copy, so that it can be walked while a fall brings a new fighter in.
    std::vector<Character*> Fighters() const;
    int AliveCount() const;

    PlayerCtrl& GetNewPlayerCharacter(const std::string& id);
    EnemyCtrl& GetNewEnemyCharacter(const std::string& id, int lv, int wp1Lv, int wp2Lv);

    void AddSpawnQueue(std::string number);
    std::string CallNextEnemy();  // Empty when the queue is.
    void ShowCharacterCount(int add) const;

    // Inside the zone and, if that can be had, away from the player.
    Vector3 GetRandomSpawnPoint();
    Vector3 GetRandomSuddenDeathPoint() const;
    Vector3 GetRandomPatrollPoint() const;
    const std::vector<SceneObject*>& GetPatrollPointList() const { return _patrollPointList; }

    std::queue<std::string> enemySpawnQuene;
    std::vector<CharacterCtrler*> characterList;  // The dead stay in it.

    // Set by the scene.
    Text* _remainEnemyText = nullptr;
    std::vector<SceneObject*> _spawnPointList;  // Those that are free.
    std::vector<SceneObject*> _patrollPointList;
    std::vector<SceneObject*> _suddenDeathPointList;

private:
    template <class Controller>
    Controller& MakeFighter(const IngameCharacterData& stats);

    int SpawnPointCount() const {
        return static_cast<int>(_spawnPointList.size() + _usedSpawnPointList.size());
    }
    void RefillSpawnPoints();
    void DropSpawnPointsOutsideZone();
    Vector3 DrawSpawnPoint();

    std::vector<SceneObject*> _usedSpawnPointList;
};

}  // namespace thicket
