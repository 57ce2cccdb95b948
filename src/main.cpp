// The game: reads the options, opens the devices, and runs the engine until the player leaves.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "content/scenes.h"
#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/host/host.h"
#include "platform/host/main_loop.h"
#include "platform/render/sprite.h"
#include "platform/render/window.h"
#include "platform/render/window_size.h"

namespace thicket {
namespace {

namespace fs = std::filesystem;

struct Options {
    std::string dataFolder;
    std::string assetsFolder = Host::ProgramFolder() / "assets";
    std::string size = "1280x720";
};

// None when only the help was asked for.
std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    CLI::App app("Thicket, a top-down arena shooter for touch screens.", "thicket");
    app.add_option("--data-dir", options.dataFolder, "Where the saves live (default: your usual data folder)")
        ->type_name("DIR");
    app.add_option("--assets-dir", options.assetsFolder, "Where the assets are (default: beside the program)")
        ->type_name("DIR");
    app.add_option("--size", options.size, "The window's size")->type_name("WxH")->capture_default_str();
    // Asking for help ends here without a game and counts as success. Other parsing errors pass
    // through to main, which prints them and returns failure.
    try {
        app.parse(argc, argv);
        return options;
    } catch (const CLI::CallForHelp& help) {
        app.exit(help);
        return std::nullopt;
    }
}

EngineSetup SetupFrom(const Options& options) {
    // Missing assets end the start, while a save folder that cannot be made, further down, is only
    // logged.
    if (!fs::is_directory(options.assetsFolder)) {
        throw FatalError(Format("missing asset folder {}", options.assetsFolder));
    }
    // An empty option, which is also the default, picks the usual folder.
    const fs::path data =
        options.dataFolder.empty() ? Host::UsualDataFolder("thicket") : fs::path(options.dataFolder);
    std::error_code error;
    // With an error code the call reports instead of throwing, so a folder that cannot be made
    // costs the saves and not the game. One that already exists is no error.
    fs::create_directories(data, error);
    if (error) Log::Error("Nothing can be saved in {}: {}", data.string(), error.message());

    return {.assetsFolder = options.assetsFolder,
            .dataFolder = data,
            .seed = std::random_device()(),
            .language = Host::Language()};
}

void Play(const Options& options) {
    const Vector2 size = ParseWindowSize(options.size);
    Engine engine(SetupFrom(options));
    // Declared after the engine, so the window is destroyed first, also when an exception leaves
    // this function.
    Window window({.title = "Thicket", .size = size});
    engine.SetWindowPixels(window.PictureArea().Size());
    window.SetIcon(Sprite::Load("window_icon")->ReadPixels());

    StartGame();
    RunInWindow(engine, window);
    // A fatal message kept by the engine becomes an exception here, so that main prints it and
    // returns failure instead of success.
    if (engine.FatalMessage()) throw FatalError(*engine.FatalMessage());
}

}  // namespace
}  // namespace thicket

int main(int argc, char** argv) {
    try {
        if (const auto options = thicket::ReadOptions(argc, argv)) thicket::Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        thicket::WriteToConsole(thicket::LogLevel::Error, error.what());
        return EXIT_FAILURE;
    }
}
