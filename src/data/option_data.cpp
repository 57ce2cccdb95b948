/*
 * Starts new settings in the device's language if that is on a fixed list.
 */
#include "data/option_data.h"

#include <array>

#include "platform/lists.h"

namespace thicket {
namespace {

constexpr std::array kKnownLanguages{
    SystemLanguage::Chinese,
    SystemLanguage::English,
    SystemLanguage::Japanese,
    SystemLanguage::Korean,
    SystemLanguage::Russian,
    SystemLanguage::ChineseSimplified,
    SystemLanguage::ChineseTraditional,
};

}  // namespace

OptionData::OptionData(bool isBgmMute, bool isSfxMute) : BGMMute(isBgmMute), SFXMute(isSfxMute) {
    // A language that is not listed leaves the field's default in place.
    if (Contains(kKnownLanguages, Device::Language())) Language = Device::Language();
}

}  // namespace thicket
