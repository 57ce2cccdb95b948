// What never moves, merged into one mesh for each square of the map, so that unseen squares are skipped.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/render/mesh.h"

namespace thicket {

class SceneObject;

class MeshChunks {
public:
    Mesh& At(Vector3 position);
    void AddTo(SceneObject& parent) const;

private:
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> _meshes;
};

}  // namespace thicket
