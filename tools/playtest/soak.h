// Match after match, over all maps and fighters, to see that each ends and that memory stays level.
#pragma once

#include "playtest/playtest_run.h"

namespace thicket {

struct SoakReport {
    long rssAfterTen = 0;  // In kilobytes; at the end of a shorter run.
    long rssAtEnd = 0;
    int wins = 0;
};

SoakReport Soak(PlaytestRun& run, int matches);

}  // namespace thicket
