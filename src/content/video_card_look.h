// The card that stands in for a rewarded video, dressed as a poster of the game itself.
#pragma once

namespace thicket {

// Holds for the rest of the run.
void DressVideoCard();

}  // namespace thicket
