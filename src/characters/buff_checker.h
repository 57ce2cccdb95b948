// A fighter's status effects, and what they add up to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/enums.h"
#include "platform/event.h"

namespace thicket {

struct BuffArgs {
    std::string ToString() const { return std::string(NameOf(buffType)); }

    int bufferInstanceId = 0;  // Who gave it.
    float time = 0;            // Seconds left of a timed effect.
    float value = 0;           // Percent for a slow or a charm, points a second for damage over time.
    BuffType buffType = BuffType::NONE;
};

using BuffState = std::map<BuffType, float>;
using OnDebuffStateChangeDelegate = Event<const BuffState&>::Callback;  // Is told the state after a change.

class BuffChecker {
public:
    // An instant effect runs out by itself; any other stays until its giver takes it back.
    void AddBuff(const BuffArgs& args, bool instant);
    void RemoveBuff(int instanceId);
    void FlowBuffTime(float dt);
    void Reset();  // Tells no listener.

    // Effects of one type do not add up: the strongest counts.
    BuffState CurrentBuffState() const;

    Event<const BuffState&> OnDebuffChangeEventListener;

private:
    void ReportChange() const;

    std::vector<BuffArgs> _instantBuffList;
    std::vector<BuffArgs> _longTermBuffList;
};

}  // namespace thicket
