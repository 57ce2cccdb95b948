// Runs the engine in real time.
#pragma once

namespace thicket {

class Engine;
class Window;

// Returns when the engine has quit. Between frames it sleeps.
void RunInWindow(Engine& engine, Window& window);

}  // namespace thicket
