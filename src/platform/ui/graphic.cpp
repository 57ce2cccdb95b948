/*
 * Finds the rectangle on the graphic's own object, anew at each call.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace thicket {

UiRect& Graphic::GetRect() const {
    return Object().Get<UiRect>();
}

}  // namespace thicket
