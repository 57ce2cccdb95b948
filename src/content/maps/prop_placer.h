// Stands props on a map, and keeps note of the shade that they cast on its ground.
#pragma once

#include <string>
#include <vector>

#include "content/maps/map_plan.h"
#include "content/maps/prop_shapes.h"
#include "platform/services/random.h"

namespace thicket {

class PropPlacer {
public:
    explicit PropPlacer(const MapPlan& plan) : _plan(plan), _shade(plan.Landscape()) {}

    // Each adds one of the models to the mesh, picked at random.
    void Place(Mesh& mesh, const std::vector<std::string>& models, Vector3 position, int degrees = 0);
    void PlaceWild(Mesh& mesh, const std::vector<std::string>& models, Vector3 position, float size = 1);
    void PlaceSymbol(Mesh& mesh, CellBlock block);

    // Not the game's generator: a map looks the same every time and takes nothing from a match's luck.
    float Roll(float from, float to) { return _random.Range(from, to); }

    const CellGrid<float>& Shade() const { return _shade; }  // From 0, in the sun, to 1.

private:
    const PropShape& Pick(const std::vector<std::string>& models, int degrees);
    void PlaceSwaying(Mesh& mesh, const std::vector<std::string>& models, Vector3 position);
    void Stand(Mesh& mesh, const PropShape& shape, Vector3 position, Vector3 scale, float mostDimming);
    void CastShade(Vector3 foot, float radius, float height);

    const MapPlan& _plan;
    PropShapes _shapes;
    CellGrid<float> _shade;
    RandomGenerator _random{1};
};

}  // namespace thicket
