/*
 * Keeps a fighter's effects in two lists, timed and lasting, and merges them into one value per
 * type. Adding, removing and running out each raise the event with the newly merged state. The
 * lists keep weaker entries too, so when the strongest slow ends, the next strongest takes over.
 */
#include "characters/buff_checker.h"

#include <algorithm>

namespace thicket {
namespace {

void KeepStrongest(BuffState& state, BuffType type, float value) {
    // An existing value is left alone by try_emplace, so this refers to the older value or the one
    // just put in. Slows of 20 and then 30 give 30.
    float& kept = state.try_emplace(type, value).first->second;
    kept = std::max(kept, value);
}

void Merge(BuffState& state, const BuffArgs& buff) {
    switch (buff.buffType) {
        case BuffType::SLOW:
        case BuffType::DOTDMG: KeepStrongest(state, buff.buffType, buff.value); break;
        case BuffType::STUN:
        // The first value met stays; IsStun and IsLock ask just whether the type is present.
        case BuffType::LOCK: state.try_emplace(buff.buffType, buff.value); break;
        case BuffType::CHARM:
            state.try_emplace(BuffType::CHARM, buff.value);
            // A charm slows as well: a charm of 40 beside a slow of 30 gives CHARM 40 and SLOW 40.
            KeepStrongest(state, BuffType::SLOW, buff.value);
            break;
        default: break;
    }
}

}  // namespace

void BuffChecker::AddBuff(const BuffArgs& args, bool instant) {
    (instant ? _instantBuffList : _longTermBuffList).push_back(args);
    ReportChange();
}

void BuffChecker::RemoveBuff(int instanceId) {
    const auto isTheirs = [instanceId](const BuffArgs& buff) { return buff.bufferInstanceId == instanceId; };
    std::erase_if(_instantBuffList, isTheirs);
    std::erase_if(_longTermBuffList, isTheirs);
    ReportChange();
}

void BuffChecker::FlowBuffTime(float dt) {
    // Lasting effects are left out: a long-term area gives them a time of 0, which would end them
    // here at once.
    for (BuffArgs& buff : _instantBuffList) buff.time -= dt;
    const auto hasRunOut = [](const BuffArgs& buff) { return buff.time <= 0; };
    if (std::erase_if(_instantBuffList, hasRunOut) > 0) ReportChange();
}

void BuffChecker::Reset() {
    _instantBuffList.clear();
    _longTermBuffList.clear();
}

BuffState BuffChecker::CurrentBuffState() const {
    BuffState state;
    for (const BuffArgs& buff : _instantBuffList) Merge(state, buff);
    for (const BuffArgs& buff : _longTermBuffList) Merge(state, buff);
    return state;
}

void BuffChecker::ReportChange() const {
    OnDebuffChangeEventListener.Raise(CurrentBuffState());
}

}  // namespace thicket
