/*
 * Owns the run's video service. Install destroys the one it replaces, so a reference from Current
 * must not be kept across it, and Current needs a service that is not null.
 */
#include "platform/services/rewarded_video.h"

#include "platform/per_run.h"
#include "platform/services/local_video.h"

namespace thicket {
namespace {

struct InstalledVideoService {
    std::unique_ptr<VideoService> service = std::make_unique<LocalVideoService>();
};

}  // namespace

VideoService& VideoService::Current() {
    return *PerRun<InstalledVideoService>().service;
}

void VideoService::Install(std::unique_ptr<VideoService> service) {
    PerRun<InstalledVideoService>().service = std::move(service);
}

}  // namespace thicket
