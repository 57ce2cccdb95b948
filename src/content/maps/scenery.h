// What a map has only to be looked at: the fence round the arena, the country beyond it, flowers and pebbles.
#pragma once

namespace thicket {

class MeshChunks;
class PropPlacer;
struct MapPlan;

void PlaceScenery(const MapPlan& plan, PropPlacer& placer, MeshChunks& chunks);

}  // namespace thicket
