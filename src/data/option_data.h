// The player's saved settings.
#pragma once

#include "core/streams/data_form.h"
#include "core/streams/saved_member.h"
#include "platform/services/device.h"

namespace thicket {

struct OptionData : DataForm {
    // Does not ask the device, so the language stays English.
    OptionData() = default;
    OptionData(bool isBgmMute, bool isSfxMute);  // In the device's language, or else in English.

    bool BGMMute = false;
    bool SFXMute = false;
    SystemLanguage Language = SystemLanguage::English;

    static constexpr std::string_view kClassName = "OptionData";
    // Ties each saved name to its field; a new setting needs an entry here besides its
    // declaration.
    static constexpr auto Members() {
        return std::tuple{
            SavedMember("BGMMute", &OptionData::BGMMute),
            SavedMember("SFXMute", &OptionData::SFXMute),
            SavedMember("Language", &OptionData::Language),
        };
    }
};

}  // namespace thicket
