// The interface toolkit's share of a frame, called by the engine, and what lies under a point of the screen.
#pragma once

#include <vector>

#include "platform/math.h"

namespace thicket {

class SceneObject;

namespace Interface {

// Brings every rectangle of every running canvas up to date.
void LayOut();

// Turns this frame's touches into pointer events.
void DispatchPointers();

// The elements that take touches there, the topmost first.
std::vector<SceneObject*> ElementsAt(Vector2 screenPoint);

}  // namespace Interface
}  // namespace thicket
