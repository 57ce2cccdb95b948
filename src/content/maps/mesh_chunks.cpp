#include "content/maps/mesh_chunks.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

constexpr float kChunkWidth = 5;

}  // namespace

Mesh& MeshChunks::At(Vector3 position) {
    auto& mesh = _meshes[{FloorToInt(position.z / kChunkWidth), FloorToInt(position.x / kChunkWidth)}];
    if (!mesh) mesh = std::make_shared<Mesh>();
    return *mesh;
}

// From the south, which is near to far: what is hidden then fails the depth test and is not shaded.
void MeshChunks::AddTo(SceneObject& parent) const {
    for (const auto& [place, mesh] : _meshes) parent.AddChild("Chunk").Add<MeshRenderer>(mesh);
}

}  // namespace thicket
