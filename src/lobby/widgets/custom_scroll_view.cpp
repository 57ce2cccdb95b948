/*
 * Moves the content back to its local zero, with the velocity cleared so that it stays there.
 */
#include "lobby/widgets/custom_scroll_view.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace thicket {

void CustomScrollView::ResetScroll() {
    scrollRect->velocity = {};
    content->Object().SetLocalPosition(kZero);
}

}  // namespace thicket
