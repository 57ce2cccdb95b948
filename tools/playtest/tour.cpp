#include "playtest/tour.h"

#include "content/scenes.h"
#include "data/data_controller.h"
#include "playtest/profiles.h"
#include "playtest/routes.h"
#include "playtest/screenshots.h"

namespace thicket {

int Tour(PlaytestRun& run, SystemLanguage language, const std::filesystem::path& folder) {
    run.Prepare([language] {
        SaveRichProfile();
        DataController::Instance().Option().Language = language;
        DataController::Instance().SaveOptionData();
    });
    Screenshots screenshots;
    LaunchToMainMenu(run);
    screenshots.Save(folder / "main_menu.png");
    return 1;
}

}  // namespace thicket
