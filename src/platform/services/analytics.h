// Where usage events go. Unless another service is installed, they are written to the log and go no further.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace thicket {

class Analytics {
public:
    static constexpr std::string_view kEventAppOpen = "app-open";
    static constexpr std::string_view kEventSelectContent = "select-content";
    static constexpr std::string_view kEventPurchase = "purchase";
    static constexpr std::string_view kParameterContent = "content";
    static constexpr std::string_view kParameterCharacter = "character";

    struct Parameter {
        std::string_view name;
        std::string value;
    };

    static Analytics& Current();
    static void Install(std::unique_ptr<Analytics> service);  // For the rest of the run.

    virtual ~Analytics() = default;

    // A parameter's name may come more than once.
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace thicket
