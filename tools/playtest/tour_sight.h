// What the player sees of a match, for the tour to choose its moments by.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math.h"

namespace thicket {

class Character;
class GrenadePreLocation;

Character& ThePlayer();

// Within the part of the screen that the match's buttons, sticks and scores leave free.
bool IsInClearView(Vector3 point);

// The living enemies in clear view that the player can see, the nearest first.
std::vector<Character*> EnemiesInView();
Character* NearestEnemyInView(float within = 100);

// Wherever it is, one that the player could see were it in view.
Character* NearestShownEnemy();
// One that hides in a bush.
Character* NearestHiddenEnemy(float within);

// The enemies near the player that are not in a bush, whether in view or not.
int CrowdAroundThePlayer();

// A healing has just been shown over a fighter in view, and the number of a hit is still plain to see.
bool ShowsHealingAndDamage();

// A copy of the effect of that name plays in clear view: "blast", say, or an area's "area_doori".
bool IsEffectPlayingInView(std::string_view effect);

// The mark where a throw in flight will land, in clear view; null when there is none.
const GrenadePreLocation* LandingMarkInView();

// How far the player stands outside the zone's rim; inside, less than 0.
float BeyondTheZone();

// Of eight ways, that along which the player could walk the farthest. Straight up the screen is left out, for
// there the fighter's own panel would hide a shot.
Vector3 MostOpenWay();

Vector3 BushNearestTheMiddle();
Vector3 BushFarthestFromTheEnemies();
Vector3 BushFarthestFrom(Vector3 place);

}  // namespace thicket
