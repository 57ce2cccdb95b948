// Feeds the save reader any bytes as each of the four records. What it accepts must survive another save.
#include <cstdlib>

#include "core/streams/binary_stream.h"
#include "data/daily_quest_data.h"
#include "data/daily_shop_data.h"
#include "data/option_data.h"
#include "data/player_data.h"

namespace thicket {
namespace {

template <class Record>
void ReadAs(std::string_view bytes) {
    const auto record = BinaryStream::Deserialize<Record>(bytes);
    if (!record) return;
    const std::string saved = BinaryStream::Serialize(*record);
    const auto again = BinaryStream::Deserialize<Record>(saved);
    if (!again || BinaryStream::Serialize(*again) != saved) std::abort();
}

std::array<std::string, 4> SoundSaves() {
    PlayerData profile;
    DailyQuestData day;
    for (const char* key : {"1001", "1002"}) {
        profile.ownCharacterDictionary.Add(key, {});
        profile.characterCardDictionary.Add(key, 3);
        profile.ownEquipList.emplace_back().number = key;
        day.todaysQuestDictionary.Add(key, true);
        day.receiveQuestRewardList.push_back(1);
    }
    return {BinaryStream::Serialize(profile), BinaryStream::Serialize(day),
            BinaryStream::Serialize(OptionData()), BinaryStream::Serialize(DailyShopData())};
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

// Starts over from a sound save now and then, so that no seed files have to be kept in step with the records.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    constexpr unsigned kOneIn = 400;
    static const auto saves = SoundSaves();
    if (seed % kOneIn >= saves.size()) return LLVMFuzzerMutate(data, size, capacity);
    return saves[seed % kOneIn].copy(reinterpret_cast<char*>(data), capacity);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAs<PlayerData>(bytes);
    ReadAs<DailyQuestData>(bytes);
    ReadAs<OptionData>(bytes);
    ReadAs<DailyShopData>(bytes);
    return 0;
}

}  // namespace thicket
