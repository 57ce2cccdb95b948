/*
 * A change moves the present direction and flags into the "before" fields and takes in the new
 * ones, so a record remembers exactly one step back. The "before" fields of the incoming event are
 * ignored.
 */
#include "match/controls/ctrl_event_args.h"

#include <utility>

#include "platform/format.h"

namespace thicket {

void CtrlEventArgs::Change(const CtrlEventArgs& newArgs) {
    beforeDirection = std::exchange(direction, newArgs.direction);
    isBeforeAble = std::exchange(isAble, newArgs.isAble);
    isbeforeTouch = std::exchange(isTouch, newArgs.isTouch);
    num = newArgs.num;
    eventType = newArgs.eventType;
}

std::string CtrlEventArgs::ToString() const {
    return Format("Dir : ({}, {}, {})\tAble : {}  \tTouch : {}\tNumber : {}\teventType : {}", direction.x,
                  direction.y, direction.z, isAble, isTouch, num, NameOf(eventType));
}

}  // namespace thicket
