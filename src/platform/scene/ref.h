// Checked handles: whatever can outlive a scene holds a Ref, never a pointer.
#pragma once

#include <memory>
#include <stdexcept>

namespace thicket {

// Something that a Ref can point to.
class Tracked {
public:
    Tracked();
    virtual ~Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // No two things of one run share a number.
    int InstanceId() const { return *_instanceId; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const int> _instanceId;
};

// Reads as empty once its target is destroyed. Following an empty one throws, which costs one step.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _target(target) {
        if (target != nullptr) _life = static_cast<const Tracked*>(target)->_instanceId;
    }

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_life.expired()) throw std::logic_error("Followed an empty handle");
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<const int> _life;
};

}  // namespace thicket
