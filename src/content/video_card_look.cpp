/*
 * Supplies the colours, pictures and texts of the card that stands in for a rewarded video.
 * DressVideoCard stores the function Poster and not its result, so nothing is loaded or translated
 * until the card's code calls it.
 */
#include "content/video_card_look.h"

#include "content/ui/palette.h"
#include "core/localize_controller.h"
#include "platform/render/sprite.h"
#include "platform/services/local_video.h"

namespace thicket {
namespace {

// These are keys for LocalizeController, not words to show.
constexpr std::string_view kSloganText = "41001";
constexpr std::string_view kWaitingText = "41002";
constexpr std::string_view kEarnedText = "41003";

// Texts are looked up on each call, so the localize controller must be available by then, not when
// DressVideoCard runs.
VideoCardLook Poster() {
    const LocalizeController& texts = LocalizeController::Instance();
    return {
        .background = Palette::kDusk,
        .text = Palette::kCream,
        .outline = Palette::kInk,
        .accent = Palette::kSun,
        .glow = Sprite::Load("light_rays"),
        .logo = Sprite::Load("title_logo"),
        .barTrack = Sprite::Load("bar_track"),
        .barFill = Sprite::Load("bar_fill"),
        .closeButton = Sprite::Load("rectangle_red_shadow"),
        .closeIcon = Sprite::Load("icon_close"),
        .parade = {Sprite::Load("CH_nari"), Sprite::Load("CH_lia"), Sprite::Load("CH_als"),
                   Sprite::Load("CH_doori"), Sprite::Load("CH_bebee")},
        .slogan = texts.GetText(kSloganText),
        .waiting = texts.GetText(kWaitingText),
        .earned = texts.GetText(kEarnedText),
    };
}

}  // namespace

void DressVideoCard() {
    // Assigning again replaces the earlier look.
    PerRun<LocalVideoSettings>().look = Poster;
}

}  // namespace thicket
