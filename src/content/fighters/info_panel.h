// The panel that floats above a fighter.
#pragma once

namespace thicket {

class CharInfoPanel;
class Character;

CharInfoPanel& AddInfoPanel(Character& fighter);

}  // namespace thicket
