#include "content/scenes.h"

namespace thicket {

void StartGame() {}

}  // namespace thicket
