/*
 * Checks who hears an event when callbacks are removed before it is raised and while it is being
 * raised.
 */
#include "platform/event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thicket {
namespace {

using testing::ElementsAre;

TEST(Event, ARemovedCallbackHearsNoMoreAndTheOthersGoOn) {
    Event<int> event;
    std::vector<std::string> heard;
    const auto listen = [&](std::string name) {
        return event.Add([&heard, name](int value) { heard.push_back(name + " " + std::to_string(value)); });
    };
    const Event<int>::Subscription first = listen("first");
    listen("second");
    Event<int>::Subscription third = 0;
    // Added ahead of the third listener, so it removes one whose turn is still to come. It holds
    // `third` by reference because the subscription is known only afterwards.
    event.Add([&](int value) {
        if (value == 1) event.Remove(third);
    });
    third = listen("third");

    event.Remove(first);
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre("second 1", "third 1", "second 2"))
        << "a removal while raised takes effect next time";
}

}  // namespace
}  // namespace thicket
