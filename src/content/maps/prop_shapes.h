// The props' meshes, made ready for the match camera. It always looks north and down, so the faces that it
// can never see are left out.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/render/mesh.h"

namespace thicket {

struct PropShape {
    Mesh mesh;
    float height = 0;
    float radius = 0;
};

class PropShapes {
public:
    // The model "props/<name>", turned about the y axis.
    const PropShape& Get(const std::string& name, int degrees);

private:
    std::map<std::pair<std::string, int>, PropShape> _shapes;
};

}  // namespace thicket
