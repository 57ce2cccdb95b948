// How long frames and scene changes take, and how much memory they need.
#pragma once

#include "playtest/playtest_run.h"

namespace thicket {

// Times are in milliseconds. The frames are those in which ten fighters are alive.
struct BenchReport {
    double simMean = 0;
    double simP99 = 0;
    double frameMedian = 0;
    double frameP99 = 0;
    double triangles = 0;
    double mostTriangles = 0;
    double firstFrame = 0;
    double slowestSceneLoad = 0;     // The frame that builds a scene and the first that draws it.
    double fullBagOpen = 0;          // The same, for the equipment screen with 500 items.
    double fullBagSlowestFrame = 0;  // While that list is swiped.
    long peakRss = 0;
};

BenchReport Bench(PlaytestRun& run);

}  // namespace thicket
