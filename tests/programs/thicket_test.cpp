// The real program, started as a player would start it.
#include <sys/wait.h>

#include <csignal>
#include <cstdio>

#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::HasSubstr;

// Each test runs the built program in a process of its own, while the engine that EngineTest keeps
// in this process supplies just the folders to pass on.
class Program : public EngineTest {
protected:
    static constexpr const char* kOffscreen = "SDL_VIDEODRIVER=offscreen";

    // Gives its exit status. With a cue, it is asked to close once it has logged that text.
    int Run(std::string_view variables, std::string_view options, std::string_view cue = {}) {
        // The shell tells its process id, which passes to `timeout`; that hands signals on and ends a hang.
        const std::string command = Format(
            "echo $$; exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy {} "
            "timeout --foreground --signal KILL 300 '{}/thicket' --data-dir '{}' {} 2>&1",
            variables, BUILD_FOLDER, setup.dataFolder.string(), options);
        std::FILE* pipe = popen(command.c_str(), "r");
        // The first line is the process id and not part of the program's output, so it is read
        // before the loop. `std::stoi` throws if the shell printed nothing.
        const pid_t process = std::stoi(ReadLine(pipe));
        output.clear();
        // `fgets` keeps the newline, so a blank line reads as "\n" and does not end the loop; the
        // end of the pipe does.
        for (std::string line = ReadLine(pipe); !line.empty(); line = ReadLine(pipe)) {
            output += line;
            if (!cue.empty() && line.find(cue) != std::string::npos) kill(process, SIGTERM);
        }
        // `pclose` waits for the process to end. The result is -1 if a signal ended it and it had
        // no exit status.
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Empty at the end.
    static std::string ReadLine(std::FILE* pipe) {
        std::array<char, 1024> line{};
        return std::fgets(line.data(), line.size(), pipe) != nullptr ? line.data() : "";
    }

    void ExpectRefusal(std::string_view variables, std::string_view options, const std::string& cause) {
        EXPECT_EQ(Run(variables, options), 1) << options;
        EXPECT_THAT(output, HasSubstr(cause));
        // Both output streams go into the one pipe, so a single further log line on either of them
        // fails this.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    std::string output;
};

TEST_F(Program, HelpNamesTheOptionsAndNeedsNoDisplay) {
    EXPECT_EQ(Run("", "--help"), 0);
    EXPECT_THAT(output, AllOf(HasSubstr("--data-dir"), HasSubstr("--assets-dir"), HasSubstr("--size")));
}

TEST_F(Program, ABadOptionGivesOneLineThatNamesIt) {
    // In turn: an unknown option, an option without its value, half a size, trailing text, a zero
    // size, a width beyond 32 bits and a folder that does not exist.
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
    // Built after ReplaceAsset, which has moved `setup.assetsFolder` to the test's own copy. The
    // removal below therefore leaves the build's assets alone.
    const std::string options = Format("--assets-dir '{}'", setup.assetsFolder.string());
    ExpectRefusal(kOffscreen, options, "malformed asset shaders/mesh.vert");
    std::filesystem::remove(setup.assetsFolder / "shaders/mesh.vert");
    ExpectRefusal(kOffscreen, options, "missing asset");
    // The shader is still missing here, so the one line about the icon also shows that the icon is
    // checked first.
    ReplaceAsset("sprites/window_icon@1.png", "no picture");
    ExpectRefusal(kOffscreen, options, "malformed asset sprites/window_icon@1.png");
}

TEST_F(Program, RunsWithNoSoundDeviceAndClosesWhenAsked) {
    // These variables come after Run's own SDL_AUDIODRIVER=dummy, and `env` lets the last
    // assignment win.
    EXPECT_EQ(
        Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none", "--size 640x360", "Playing without sound"), 0);
    EXPECT_THAT(output, Not(HasSubstr("error")));
}

}  // namespace
}  // namespace thicket
