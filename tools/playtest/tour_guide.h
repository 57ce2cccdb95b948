// What every part of the tour does: it acts through the fingers, and takes pictures of what came of it.
#pragma once

#include <functional>

#include "match/game_scene.h"
#include "platform/format.h"
#include "playtest/playtest_run.h"
#include "playtest/tour_album.h"

namespace thicket {

// A moment that a match did not come to: it ended first, or the time ran out.
struct MissedMoment : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Guide {
public:
    Guide(PlaytestRun& run, Album& album) : _run(run), _album(album) {}

protected:
    static constexpr float kLongWait = 150;

    // Once what has just been opened has come to rest.
    void Show(std::string_view moment) {
        _run.RunFor(1.3f);
        _album.Take(moment);
    }

    void TapAndShow(std::string_view element, std::string_view moment) {
        _run.Tap(element);
        Show(moment);
    }

    // In a match; each step runs a frame or more.
    void StepUntil(const std::function<bool()>& hasCome, const std::function<void()>& step,
                   std::string_view moment, float limitSeconds = kLongWait) {
        for (int steps = RoundToInt(limitSeconds / Fingers::kFrameSeconds); !hasCome(); --steps) {
            if (steps <= 0 || !GameScene::IsPlayGame()) {
                throw MissedMoment(Format("The match did not come to {}", moment));
            }
            step();
        }
    }

    PlaytestRun& _run;
    Album& _album;
};

// A picture taken the first time that a match shows something, or a few frames after.
class Lookout {
public:
    Lookout(std::string moment, std::function<bool()> sees, int framesLater = 0)
        : _moment(std::move(moment)), _sees(std::move(sees)), _framesLeft(framesLater) {}

    void Watch(Album& album) {
        _hasSeen = _hasSeen || _sees();
        if (_isTaken || !_hasSeen || _framesLeft-- > 0) return;
        album.Take(_moment);
        _isTaken = true;
    }

    // The matches may be over before one has shown the moment.
    void MustHaveTaken() const {
        if (!_isTaken) throw std::runtime_error(Format("No match showed {}", _moment));
    }

private:
    std::string _moment;
    std::function<bool()> _sees;
    int _framesLeft;
    bool _hasSeen = false;
    bool _isTaken = false;
};

}  // namespace thicket
