// The two small records that DataController saves: the options and the daily shop.
#include <algorithm>

#include "core/services/firebase_manager.h"
#include "core/streams/binary_stream.h"
#include "data/data_controller.h"

namespace thicket {
namespace {

constexpr std::string_view kOptionFile = "Option.sv";
constexpr std::string_view kDailyShopFile = "DailyShopData";

}  // namespace

// Without a readable file both options start as false. Saving at once means that the file is
// written on the first start too.
void DataController::LoadOptionData() {
    _option = BinaryStream::Load<OptionData>(_dataPath, kOptionFile).value_or(OptionData(false, false));
    SaveOptionData();
}

void DataController::SaveOptionData() const {
    if (BinaryStream::Save(_option, _dataPath, kOptionFile)) Log::Info("Save OptionData");
}

void DataController::LoadDailyShopData() {
    const auto saved = BinaryStream::Load<thicket::DailyShopData>(_dataPath, kDailyShopFile);
    const auto isFighter = [this](const std::string& id) { return HasCharacter(id); };
    // saved is tested first, so the cards are read just when there is a record. One id that is no
    // longer in the character table makes the whole record unusable.
    const bool isUsable = saved && std::ranges::all_of(saved->todayCharCards, isFighter);
    if (isUsable && saved->lastRecordTime.IsSameDayAs(Calendar::Now())) {
        Log::Info("Welcome Back Todays");
        _dailyShopData = *saved;
        return;
    }
    Log::Write(LogLevel::Info, isUsable ? "BRAND NEW DAY" : "data null");
    FirebaseManager::EventNewDateOpen();
    RenewDailyShopData();
}

// Within the same day this only moves the time forward; the offers and purchases stay.
DailyShopData& DataController::DailyShopData() {
    const DateTime now = Calendar::Now();
    if (_dailyShopData.lastRecordTime.IsSameDayAs(now)) {
        _dailyShopData.lastRecordTime = now;
    } else {
        Log::Info("Brand new day");
        RenewDailyShopData();
    }
    return _dailyShopData;
}

void DataController::RenewDailyShopData() {
    _dailyShopData = {};
    // The time must be set before saving, because SaveDailyShopData goes through DailyShopData(),
    // which would find the old day and renew again without end.
    _dailyShopData.lastRecordTime = Calendar::Now();
    // Three separate draws, so one fighter can fill several slots.
    _dailyShopData.SetDailyCharacterCards({GetRandomCardIdx(), GetRandomCardIdx(), GetRandomCardIdx()});
    SaveDailyShopData();
}

void DataController::SaveDailyShopData() {
    // If the day has changed since the last call, the accessor renews the record first and
    // yesterday's purchases are not saved.
    BinaryStream::Save(DailyShopData(), _dataPath, kDailyShopFile);
}

}  // namespace thicket
