#include "data/option_data.h"

#include <algorithm>

namespace thicket {
namespace {

constexpr SystemLanguage kKnownLanguages[] = {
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
    if (std::ranges::count(kKnownLanguages, Device::Language()) > 0) Language = Device::Language();
}

}  // namespace thicket
