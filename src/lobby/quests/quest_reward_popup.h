// Shows what a milestone's box held. The quests screen fills it.
#pragma once

#include "lobby/popup_base.h"

namespace thicket {

class QuestRewardPopup final : public PopupBase {};

}  // namespace thicket
