// What the controllers of the lobby's five screens have in common.
#pragma once

#include <vector>

namespace thicket {

class SpriteStorage;
class Text;

class LobbyScreen {
public:
    // Set by the scene.
    SpriteStorage* _spriteStorage = nullptr;
    Text* _goldText = nullptr;
    Text* _gemText = nullptr;
    std::vector<Text*> _uiTextList;  // Fixed labels, each of which holds a text code until it is translated.

protected:
    void TranslateFixedTexts() const;
    void ShowGoldAndGems() const;
    static void ReturnToMainMenu();  // Without the curtain, and with the music playing on.
};

}  // namespace thicket
