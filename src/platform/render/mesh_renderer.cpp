#include "platform/render/mesh_renderer.h"

#include "platform/format.h"

namespace thicket {
namespace {

void RequireTransparency(std::string_view name) {
    if (name != "_Transparency") throw std::invalid_argument(Format("No shader reads the float {}", name));
}

}  // namespace

void Material::SetFloat(std::string_view name, float value) {
    RequireTransparency(name);
    _transparency = value;
}

float Material::GetFloat(std::string_view name) const {
    RequireTransparency(name);
    return _transparency;
}

}  // namespace thicket
