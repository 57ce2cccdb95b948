// A map that is walked in the order its keys were added. Adding never moves the values it already holds.
#pragma once

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace thicket {

template <class Value>
class OrderedMap {
public:
    using value_type = std::pair<std::string, Value>;
    using const_iterator = typename std::deque<value_type>::const_iterator;

    // False, and nothing changes, when the key is taken.
    bool Add(std::string_view key, Value value) {
        if (!_positions.emplace(key, _entries.size()).second) return false;
        _entries.emplace_back(key, std::move(value));
        return true;
    }

    bool Contains(std::string_view key) const { return _positions.contains(key); }

    // Null for a missing key.
    const Value* Find(std::string_view key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }
    Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // Throws for a missing key.
    const Value& At(std::string_view key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("No entry has the key \"" + std::string(key) + "\"");
    }
    Value& At(std::string_view key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

private:
    std::deque<value_type> _entries;
    std::map<std::string, std::size_t, std::less<>> _positions;
};

}  // namespace thicket
