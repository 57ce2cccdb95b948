#pragma once

namespace thicket {

class PhysicsWorld {
public:
    void Step() {}
};

}  // namespace thicket
