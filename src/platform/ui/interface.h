// The interface toolkit's share of a frame, called by the engine.
#pragma once

namespace thicket::Interface {

// Brings every rectangle of every running canvas up to date.
inline void LayOut() {}

// Turns this frame's touches into pointer events.
inline void DispatchPointers() {}

}  // namespace thicket::Interface
