// The part of the MS-NRBF format that the save files use, as a tree of untyped values.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace thicket::Nrbf {

enum class Kind { Null, Bool, Int32, Date, Text, Object, BoolArray, Int32Array, TextArray, ObjectArray };

// Its texts are views: of the record that is being written, or of the bytes that were read.
struct Value {
    Kind kind = Kind::Null;
    std::int64_t number = 0;   // A bool, a whole number, or a local date's ticks.
    std::string_view text;     // A text, or an object's class name.
    std::vector<Value> items;  // An array's items, or an object's members.
    std::string_view memberName;
};

class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The root must be an object, and objects of one class must have the same members.
std::string Write(const Value& root);

// Trusts nothing: time, memory and depth are bounded whatever the bytes claim. Throws Malformed.
Value Read(std::string_view bytes);

}  // namespace thicket::Nrbf
