/*
 * Turns a model's joints into scene objects, or into one merged mesh. Both ways go through
 * LoadModel, so a file is read once for each name and detail while the cache holds it. The
 * objects' renderers share the cached joint meshes.
 */
#include "platform/render/model.h"

#include "platform/format.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_file.h"
#include "platform/render/primitives.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/asset_cache.h"

namespace thicket {
namespace {

const ModelJoints& LoadModel(std::string_view name, int detail) {
    return CachedAsset<ModelJoints>(Format("{}@{}", name, detail), [&] { return ReadModel(name, detail); });
}

}  // namespace

SceneObject& AddModel(SceneObject& parent, std::string_view name, int detail) {
    const ModelJoints& joints = LoadModel(name, detail);
    std::vector<SceneObject*> objects;
    for (const ModelJoint& joint : joints) {
        // A parent comes before its children, so its object is already in the list. Pivots are
        // given in the model, so the parent's is subtracted to get a local position.
        SceneObject& object = joint.parent ? objects[*joint.parent]->AddChild(
                                                 joint.name, joint.pivot - joints[*joint.parent].pivot)
                                           : parent.AddChild(std::string(name));
        if (!joint.mesh->indices.empty()) object.Add<MeshRenderer>(joint.mesh);
        objects.push_back(&object);
    }
    return *objects.front();
}

// Joint meshes are measured from their pivots, so each is moved back by its pivot before merging.
std::shared_ptr<const Mesh> LoadModelMesh(std::string_view name) {
    return CachedAsset<std::shared_ptr<const Mesh>>(name, [name] {
        auto whole = std::make_shared<Mesh>();
        for (const ModelJoint& joint : LoadModel(name, 1)) whole->Append(*joint.mesh, Placement(joint.pivot));
        return whole;
    });
}

}  // namespace thicket
