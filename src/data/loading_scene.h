// The first scene's controller: it makes the game's services and fills a bar until the main menu may show.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace thicket {

class Slider;
class Text;

class LoadingScene final : public Component {
public:
    // Set by the scene.
    Slider* _progressSlider = nullptr;
    Text* _progressText = nullptr;
    float _loadingTime = 4;

private:
    enum class LoadingState { START, LOADSCENE };

    void OnCreate() override;
    void OnFrame() override;
    void PlayLoading();
    void FillBar();
    void StartLoadingMainMenu();
    Sequence ShowMainMenuAfterWait();

    float _dt = 0;
    bool _sceneLoad = false;
    bool _isFinalWaitStarted = false;
    std::shared_ptr<SceneLoad> _async;
    LoadingState _state = LoadingState::START;
};

}  // namespace thicket
