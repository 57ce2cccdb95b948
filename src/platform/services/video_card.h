// The full-screen card that stands in for a video. It has a camera of its own above all others, takes every
// touch, and outlives scene changes.
#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/scene/component.h"

namespace thicket {

class Sprite;
class Text;
class UiRect;

// The game's share of the card. Where a sprite is left out, the part is a plain rectangle or not shown.
struct VideoCardLook {
    Color background = Color::Black;
    Color text = Color::White;
    Color outline = Color::Black;
    Color accent = Color::Yellow;

    const Sprite* glow = nullptr;  // White; it turns behind everything.
    const Sprite* logo = nullptr;
    const Sprite* barTrack = nullptr;
    const Sprite* barFill = nullptr;  // White; it takes the accent's colour.
    const Sprite* closeButton = nullptr;
    const Sprite* closeIcon = nullptr;
    std::vector<const Sprite*> parade;  // They hop in a row.

    std::string slogan;
    std::string waiting;  // Over the bar until the reward,
    std::string earned;   // and after it.
};

class VideoCard final : public Component {
public:
    static VideoCard& Open(VideoCardLook look);

    // The reward is earned once `watched` has reached `length`. Both are in seconds.
    void ShowProgress(float watched, float length);
    bool IsCloseAsked() const { return _isCloseAsked; }

private:
    void OnFrame() override;
    void Build();
    void AddPoster(SceneObject& screen);
    void AddProgressBar(SceneObject& screen);
    void AddCloseButton(SceneObject& screen);

    VideoCardLook _look;
    std::vector<UiRect*> _hoppers;
    UiRect* _glow = nullptr;
    UiRect* _barFill = nullptr;
    Text* _status = nullptr;
    bool _isCloseAsked = false;
};

}  // namespace thicket
