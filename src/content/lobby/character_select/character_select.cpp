/*
 * Assembles the character select screen from its ring of fighters, the info panels, two arrows and
 * the top bar. The builders share the screen controller: each stores in it the parts that the
 * controller or a later builder needs. Touches on the arrows go straight to the scroll view, while
 * the back button goes through the controller.
 */
#include "content/lobby/character_select/character_select.h"

#include "content/lobby/character_select/fighter_info.h"
#include "content/lobby/character_select/fighter_ring.h"
#include "content/ui/lobby_frame.h"
#include "content/ui/screen.h"
#include "lobby/character_select/character_select_scene.h"
#include "lobby/circular_list/circular_scroll_view.h"

namespace thicket {
namespace {

// They hide with the info, so that they can turn the ring only when it is bound to end on a fighter.
void AddArrows(SceneObject& info, CircularScrollView& ring) {
    // 1.5 * 280 = 420 units from the centre, halfway between the first neighbour at 280 and the
    // second at 560. The left arrow mirrors the x alone.
    const Vector2 betweenNeighbours(1.5f * kRingSpacing, 62);
    const Vector2 size(76, 96);
    AddButton(info, "PreviousFighter", At(Anchor::Center, betweenNeighbours * Vector2(-1, 1), size),
              {.color = ButtonColor::Blue, .icon = "icon_arrow_left"}, [&ring] { ring.MoveOneUnitUp(); });
    AddButton(info, "NextFighter", At(Anchor::Center, betweenNeighbours, size),
              {.color = ButtonColor::Blue, .icon = "icon_arrow_right"}, [&ring] { ring.MoveOneUnitDown(); });
}

}  // namespace

void BuildCharacterSelectScene(SceneObject& scene) {
    auto& screen = AddScreenController<CharacterSelectScene>(scene);

    SceneObject& canvas = AddScreenCanvas(scene, AddInterfaceCamera(scene));
    AddFighterRing(scene, canvas, screen);
    AddFighterInfo(canvas, screen);
    // Needs both earlier calls: the ring sets _characterScrollView and the info sets
    // _charInfoCanvas.
    AddArrows(*screen._charInfoCanvas, *screen._characterScrollView);

    AddTopBar(canvas, screen, Code("24000"), [&screen] { screen.OnTouchBackButton(); });
    screen._uiTextList = TakeCodedLabels(canvas);
}

}  // namespace thicket
