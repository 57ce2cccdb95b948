/*
 * Keeps the visible rows in a queue, oldest in front, and takes them from a pool that grows only
 * when none is free. AddKillLog appends a row and restarts both timers. OnFrame runs down the
 * first, then the second, and drops a row whenever the second has run out.
 */
#include "match/kill_loger.h"

#include "characters/game_time.h"
#include "core/function.h"
#include "platform/format.h"
#include "platform/input/input.h"
#include "platform/ui/ui_rect.h"

namespace thicket {

void KillLoger::AddKillLog(const Sprite* kill, const Sprite* death) {
    const bool isFull = std::ssize(_killLogList) >= maxLogCount;
    if (isFull) RemoveOldestRow();
    // Removing a row does not move the rest, so a gap can be open only after a removal, made just
    // now or by OnFrame once the first timer ran out.
    const bool isClosingUp = isFull || _removeTime1 <= 0;

    KillLogImage& row = TakeRow();
    row.SetLogImage(kill, death);
    row.SetActive(true);
    _killLogList.push_back(&row);
    PlaceRow(_killLogList.size() - 1);
    row.StartSequence(row.SlideIn());
    // The new row closes up with the others too, so it shows in its place for a frame before it slides.
    if (isClosingUp) {
        for (std::size_t index = 0; index < _killLogList.size(); ++index) PlaceRow(index);
    }
    _removeTime1 = kTimeBeforeRemovals;
    _removeTime2 = kTimeBetweenRemovals;
}

void KillLoger::OnFrame() {
    if (Input::WasPressed(Key::Space)) AddKillLog(nullptr, nullptr);
    if (_killLogList.empty()) return;

    const float dt = GameDelta();
    if (_removeTime1 > 0) {
        _removeTime1 -= dt;
    } else if (_removeTime2 > 0) {
        _removeTime2 -= dt;
    } else {
        // Without new kills the first row goes after about 3.3 seconds, and the next ones about
        // 0.3 apart.
        RemoveOldestRow();
        _removeTime2 = kTimeBetweenRemovals;
    }
}

KillLogImage& KillLoger::TakeRow() {
    for (KillLogImage* row : _killLogImagePool) {
        // RemoveOldestRow only hides a row, which is what frees it for use here.
        if (!row->IsActive()) return *row;
    }
    const std::string name = Format("KillLog{}", _killLogImagePool.size());
    return *_killLogImagePool.emplace_back(
        &Function::CreateCopiedObject(name, _killLogImage, Object(), true));
}

void KillLoger::RemoveOldestRow() {
    if (_killLogList.empty()) return;
    _killLogList.front()->SetActive(false);
    _killLogList.pop_front();
}

void KillLoger::PlaceRow(std::size_t index) const {
    _killLogList[index]->rectBox->SetAnchoredPosition({0, yLimit - interval * static_cast<float>(index)});
}

}  // namespace thicket
