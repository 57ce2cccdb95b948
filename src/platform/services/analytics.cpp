/*
 * Holds one analytics service per run, which is the logging one until Install replaces it. A
 * purchase event with content "hat" is logged as "Analytics: purchase, content=hat".
 */
#include "platform/services/analytics.h"

#include "platform/per_run.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

class LoggingAnalytics final : public Analytics {
public:
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        std::string line = Format("Analytics: {}", name);
        for (const Parameter& parameter : parameters) {
            line += Format(", {}={}", parameter.name, parameter.value);
        }
        Log::Write(LogLevel::Info, line);
    }
};

struct InstalledAnalytics {
    std::unique_ptr<Analytics> service = std::make_unique<LoggingAnalytics>();
};

}  // namespace

Analytics& Analytics::Current() {
    return *PerRun<InstalledAnalytics>().service;
}

void Analytics::Install(std::unique_ptr<Analytics> service) {
    // The old service is destroyed here, so references from Current must not be kept across this
    // call. The new one must not be null, since Current dereferences it.
    PerRun<InstalledAnalytics>().service = std::move(service);
}

}  // namespace thicket
