// What happens when something throws: one step is lost and the game goes on, unless the error is fatal.
#pragma once

#include <exception>
#include <stdexcept>

namespace thicket {

// The game cannot run on (a missing asset, a broken table). Its text is the one line that the player sees.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Logs and counts the error as a fault, or stops the engine when it is a FatalError.
void ReportFault(const std::exception& error);

template <class Step>
void RunGuarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        ReportFault(error);
    }
}

}  // namespace thicket
