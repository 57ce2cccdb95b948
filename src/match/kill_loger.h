// The kill feed: a short column of rows that go, oldest first, once no new one has come for a while.
#pragma once

#include <deque>
#include <vector>

#include "match/kill_log_image.h"
#include "platform/scene/template.h"

namespace thicket {

class KillLoger final : public Component {
public:
    void AddKillLog(const Sprite* kill, const Sprite* death);

    // Set by the scene.
    Template<KillLogImage> _killLogImage;
    int maxLogCount = 1;
    float interval = 0;
    float yLimit = 0;

private:
    static constexpr float kTimeBeforeRemovals = 3;
    static constexpr float kTimeBetweenRemovals = 0.3f;

    void OnFrame() override;

    KillLogImage& TakeRow();
    void RemoveOldestRow();
    void PlaceRow(std::size_t index) const;

    std::deque<KillLogImage*> _killLogList;
    std::vector<KillLogImage*> _killLogImagePool;
    float _removeTime1 = kTimeBeforeRemovals;
    float _removeTime2 = kTimeBetweenRemovals;
};

}  // namespace thicket
