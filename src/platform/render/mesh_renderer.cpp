/*
 * Checks a float's name before storing it, so a misspelt one throws instead of being ignored.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/format.h"

namespace thicket {

void Material::SetFloat(std::string_view name, float value) {
    if (name != "_Transparency") throw std::invalid_argument(Format("No shader reads the float {}", name));
    _transparency = value;
}

}  // namespace thicket
