// Draws a lit mesh at its object's place, with a material of its own.
#pragma once

#include <memory>
#include <string_view>

#include "platform/render/mesh.h"
#include "platform/scene/listed.h"

namespace thicket {

enum class Shader {
    Lit,
    Fade,  // Lit, with its alpha multiplied by the float "_Transparency".
};

class Material {
public:
    // Throws for a name that no shader reads.
    void SetFloat(std::string_view name, float value);

    float Opacity() const { return shader == Shader::Fade ? color.a * _transparency : color.a; }

    Shader shader = Shader::Lit;
    Color color;  // Multiplies the mesh's colours; with an alpha below 1 the mesh is seen through.

private:
    float _transparency = 1;
};

class MeshRenderer final : public Listed<MeshRenderer> {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> shownMesh) : mesh(std::move(shownMesh)) {}

    std::shared_ptr<const Mesh> mesh;
    Material material;
};

}  // namespace thicket
