/*
 * Fills one row from a counter and its target: 3 of 5 gives a white "(3/5)" without the mark, 5 of
 * 5 a yellow "(5/5)" with it.
 */
#include "lobby/quests/quest_box.h"

#include "core/function.h"
#include "data/amounts.h"
#include "platform/format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {

void QuestBox::SetBox(std::string title, int min, int max) {
    const bool isDone = min >= max;
    _titleText->text = std::move(title);
    _countText->text =
        Function::GetColorRichText(Format("({}/{})", min, max), isDone ? Color::Yellow : Color::White);
    _progressImage->fillAmount = ShareReached(min, max);
    _doneMark->SetActive(isDone);
}

}  // namespace thicket
