// The real program, started as a player would start it.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::HasSubstr;

class Program : public EngineTest {
protected:
    static constexpr const char* kOffscreen = "SDL_VIDEODRIVER=offscreen";

    // Asks it to close after the given time. Gives its exit status.
    int Run(std::string_view variables, std::string_view options, int seconds = 60) {
        const std::string file = folder.Path() / "output";
        const int status = std::system(
            Format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy {} "
                   "timeout --preserve-status --kill-after 60 {} '{}/thicket' --data-dir '{}' {} >'{}' 2>&1",
                   variables, seconds, BUILD_FOLDER, setup.dataFolder.string(), options, file)
                .c_str());
        output = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
        return WEXITSTATUS(status);
    }

    void ExpectRefusal(std::string_view variables, std::string_view options, const std::string& cause) {
        EXPECT_EQ(Run(variables, options), 1) << options;
        EXPECT_THAT(output, HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    std::string output;
};

TEST_F(Program, HelpNamesTheOptionsAndNeedsNoDisplay) {
    EXPECT_EQ(Run("", "--help"), 0);
    EXPECT_THAT(output, AllOf(HasSubstr("--data-dir"), HasSubstr("--assets-dir"), HasSubstr("--size")));
}

TEST_F(Program, ABadOptionGivesOneLineThatNamesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"--colour", "--colour"},
        {"--size", "--size"},
        {"--size 1280", "bad size \"1280\""},
        {"--size 1280x720p", "bad size"},
        {"--size 0x0", "bad size"},
        {"--size 99999999999x720", "bad size"},
        {"--assets-dir /nowhere", "missing asset folder /nowhere"}};
    for (const auto& [options, cause] : cases) ExpectRefusal(kOffscreen, options, cause);
}

TEST_F(Program, WithoutADisplayItDoesNotRunUnseen) {
    ExpectRefusal("SDL_KMSDRM_DEVICE_INDEX=99", "", "no usable display");
    ExpectRefusal("SDL_VIDEODRIVER=dummy", "", "no usable display");
}

TEST_F(Program, AMalformedOrMissingAssetGivesOneLineThatNamesIt) {
    ReplaceAsset("shaders/mesh.vert", "#version 300 es\nnonsense");
    const std::string options = Format("--assets-dir '{}'", setup.assetsFolder.string());
    ExpectRefusal(kOffscreen, options, "malformed asset shaders/mesh.vert");
    std::filesystem::remove(setup.assetsFolder / "shaders/mesh.vert");
    ExpectRefusal(kOffscreen, options, "missing asset");
    ReplaceAsset("sprites/window_icon@1.png", "no picture");
    ExpectRefusal(kOffscreen, options, "malformed asset sprites/window_icon@1.png");
}

TEST_F(Program, RunsWithNoSoundDeviceAndClosesWhenAsked) {
    EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none", "--size 640x360", 6), 0);
    EXPECT_THAT(output, Not(HasSubstr("error")));
}

}  // namespace
}  // namespace thicket
