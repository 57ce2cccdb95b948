// An engine on which the tables, the quests and the profile are loaded as the game's start loads them.
#pragma once

#include <map>

#include "data/data_controller.h"
#include "data/player_manager.h"
#include "data/quest_controller.h"
#include "support/engine_test.h"

namespace thicket {

class DataTest : public EngineTest {
protected:
    // Starts the game, or closes it and starts it again, with an empty log. Texts are read on the next frame.
    void StartServices();

    static DataController& Data() { return DataController::Instance(); }
    static PlayerManager& Player() { return PlayerManager::Instance(); }
    static QuestController& Quests() { return QuestController::Instance(); }

    // From the next start on, the table's row has these cells, by column name.
    void SetCells(std::string_view table, std::string_view key,
                  const std::map<std::string, std::string>& cells);

    // Files of the data folder. One that is missing reads as empty.
    std::string ReadSave(std::string_view name) const;
    void WriteSave(std::string_view name, std::string_view bytes) const;
};

}  // namespace thicket
