// Run by the build: renders the sprites of one fighter from its model.
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/storage/assets.h"
#include "portraits/portraits.h"

namespace thicket {

// There is no engine here to say where the assets are: the tool works inside their folder.
std::string Assets::Read(std::string_view asset) {
    const std::ifstream file{std::string(asset)};
    if (!file) throw FatalError(Format("missing asset {}", asset));
    return (std::ostringstream() << file.rdbuf()).str();
}

namespace {

void SaveSprites(std::string_view fighter, const std::filesystem::path& folder) {
    const auto save = [&](const std::string& key, const Picture& picture) {
        for (const int density : {1, 2, 3}) {
            picture.Shrunk(kDrawnDensity / density).SavePng(folder / Format("{}@{}.png", key, density));
        }
    };
    const Sitter sitter(fighter);
    save(Format("card_{}", fighter), DrawCard(sitter));
    save(Format("CH_{}", fighter), DrawFigure(sitter));
    save(Format("token_{}", fighter), DrawToken(sitter));
    save(Format("{}_head", fighter), DrawHead(sitter));
}

}  // namespace
}  // namespace thicket

int main(int count, char** arguments) try {
    if (count != 4) throw std::invalid_argument("usage: portraits ASSETS_FOLDER FIGHTER SPRITES_FOLDER");
    const std::filesystem::path sprites = std::filesystem::absolute(arguments[3]);
    std::filesystem::current_path(arguments[1]);
    thicket::SaveSprites(arguments[2], sprites);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
