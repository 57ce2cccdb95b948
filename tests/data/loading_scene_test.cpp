/*
 * Runs the loading scene frame by frame, from its first frame to the change to the main menu. The
 * fixture does not call StartServices as the other ones do; it registers both scenes, loads the
 * first and lets the scene do its work, after which the tests look at the save files, the bar and
 * the objects kept between scenes.
 */
#include "data/loading_scene.h"

#include "core/services/google_ads_manager.h"
#include "platform/scene/world.h"
#include "platform/services/time.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/data_test.h"

namespace thicket {
namespace {

constexpr int kLoading = static_cast<int>(SceneIndex::Loading);
constexpr int kMainMenu = static_cast<int>(SceneIndex::MainMenu);

class Loading : public DataTest {
protected:
    // The first scene with its bar, and an empty main menu after it. Its first frame has run.
    LoadingScene& Open() {
        // Filled in by the scene's builder below, which holds this local by reference. The loading
        // scene may therefore be built only while Open is still running.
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
        return *loading;
    }
};

TEST_F(Loading, MakesTheSavesAndShowsTheMenuShortlyAfterTheBarIsFull) {
    const LoadingScene& loading = Open();
    for (const char* file : {"Option.sv", "DailyShopData", "DailyData", "playerInfo.dat"}) {
        EXPECT_NE(ReadSave(file), "") << file;
    }

    // 37.5 % after 45 frames means a full bar after 120. At 129 frames it is full but the scene
    // still stands, and by 135 the menu has taken over.
    RunFrames(45);
    EXPECT_EQ(loading._progressText->text, "37.5%");
    EXPECT_NEAR(loading._progressSlider->Value(), 0.375f, 0.001f);
    RunFrames(84);
    ASSERT_EQ(Scenes::ActiveIndex(), kLoading);
    EXPECT_EQ(loading._progressText->text, "100.0%");
    RunFrames(6);
    EXPECT_EQ(Scenes::ActiveIndex(), kMainMenu);
}

TEST_F(Loading, BringsUpTheServicesInTheirOrderAtThirtyFramesASecond) {
    Open();
    std::vector<std::string> kept;
    for (const auto& object : World::Current().PersistentRoot().Children()) kept.push_back(object->Name());
    // ElementsAre checks order and number, so an additional kept object fails here too.
    EXPECT_THAT(
        kept, testing::ElementsAre("DataController", "LocalizeController", "QuestController", "SceneChanger",
                                   "PlayerManager", "ParticleController", "LocalVideoService"));
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_EQ(CountLogged("App Open"), 1);
    EXPECT_FALSE(GoogleAdsManager::Instance().isTest);
}

}  // namespace
}  // namespace thicket
