#include "data/loading_scene.h"

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/data_test.h"

namespace thicket {
namespace {

constexpr int kLoading = static_cast<int>(SceneIndex::Loading);
constexpr int kMainMenu = static_cast<int>(SceneIndex::MainMenu);

using Loading = DataTest;

TEST_F(Loading, MakesTheSavesAndShowsTheMenuShortlyAfterTheBarIsFull) {
    LoadingScene* loading = nullptr;
    Scenes::Register(kMainMenu, [](SceneObject&) {});
    Scenes::Register(kLoading, [&](SceneObject& scene) {
        loading = &scene.Add<LoadingScene>();
        loading->_progressText = &scene.Add<Text>();
        loading->_progressSlider = &scene.Add<Slider>();
        loading->_progressSlider->fillImage = &scene.Add<Image>();
    });
    Scenes::Load(kLoading);
    RunFrames();
    for (const char* file : {"Option.sv", "DailyShopData", "DailyData", "playerInfo.dat"}) {
        EXPECT_NE(ReadSave(file), "") << file;
    }

    RunFrames(45);
    EXPECT_EQ(loading->_progressText->text, "37.5%");
    EXPECT_NEAR(loading->_progressSlider->Value(), 0.375f, 0.001f);
    RunFrames(84);
    ASSERT_EQ(Scenes::ActiveIndex(), kLoading);
    EXPECT_EQ(loading->_progressText->text, "100.0%");
    RunFrames(6);
    EXPECT_EQ(Scenes::ActiveIndex(), kMainMenu);
}

}  // namespace
}  // namespace thicket
