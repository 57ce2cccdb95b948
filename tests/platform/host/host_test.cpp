/*
 * Checks what the host reports about the system's language and the program's folder.
 */
#include "platform/host/host.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

namespace thicket {
namespace {

TEST(Host, TellsTheLanguageOfTheSystem) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_US", SystemLanguage::English},
        {"ko_KR", SystemLanguage::Korean},
        {"ja_JP", SystemLanguage::Japanese},
        {"ru_RU", SystemLanguage::Russian},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"fr_FR", SystemLanguage::Other},
        {"", SystemLanguage::English},  // The system names no language.
    };
    for (const auto& [locale, language] : cases) {
        // The hint takes the place of the system's own locales, so the result does not depend on
        // the machine. It is reset at the end to keep it from later tests.
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, locale);
        EXPECT_EQ(Host::Language(), language) << locale;
    }
    SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

TEST(Host, FindsTheFolderOfTheProgram) {
    // Compares the folders themselves, so a different spelling of the same path passes.
    EXPECT_TRUE(std::filesystem::equivalent(Host::ProgramFolder(), BUILD_FOLDER));
}

}  // namespace
}  // namespace thicket
