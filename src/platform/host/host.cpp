/*
 * Asks SDL for the user's language and for folders, and gives a usable answer when SDL has none.
 * What SDL returns is owned by a smart pointer, so early returns free it too.
 */
#include "platform/host/host.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace thicket {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

SystemLanguage ChineseOf(std::string_view country) {
    // Without a country the script cannot be told, so the general value is returned.
    if (country.empty()) return SystemLanguage::Chinese;
    // Any other country, such as SG, gives simplified.
    const bool isTraditional = country == "TW" || country == "HK" || country == "MO";
    return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

}  // namespace

SystemLanguage Host::Language() {
    const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry whose language is null, so an empty list stops here. Only
    // the first preference is looked at.
    if (!preferred || preferred->language == nullptr) return SystemLanguage::English;
    const std::string_view language = preferred->language;
    if (language == "en") return SystemLanguage::English;
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "ru") return SystemLanguage::Russian;
    if (language == "zh") return ChineseOf(preferred->country != nullptr ? preferred->country : "");
    return SystemLanguage::Other;
}

std::filesystem::path Host::ProgramFolder() {
    const SdlOwned<char> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

std::filesystem::path Host::UsualDataFolder(const char* programName) {
    const SdlOwned<char> folder(SDL_GetPrefPath("", programName), SDL_free);
    return folder ? folder.get() : ProgramFolder() / "saves";
}

}  // namespace thicket
