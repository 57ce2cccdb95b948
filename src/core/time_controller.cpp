/*
 * Restarts the clock's layers, and turns a duration into 0 under a global or layer pause.
 */
#include "core/time_controller.h"

namespace thicket {

void TimeController::InitTimeController() {
    _globalPause = false;
    _object = {};
    _ui = {};
}

float TimeController::UnlessPaused(const TimeLayer& layer, float seconds) const {
    return _globalPause || layer.isPaused ? 0 : seconds;
}

}  // namespace thicket
