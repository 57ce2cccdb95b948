// Every template that a fight needs: the fighters and all that they shoot, throw and leave behind.
#pragma once

#include "platform/scene/template.h"

namespace thicket {

class ObjectPoolController;
class Particle;

void FillPool(ObjectPoolController& pool);

Template<Particle> MoveDustTemplate();

}  // namespace thicket
