// The bytes that give an MS-NRBF stream its structure.
#pragma once

#include <cstdint>

namespace thicket::Nrbf {

enum class RecordCode : std::uint8_t {
    Header = 0,
    ObjectOfKnownClass = 1,
    ObjectWithClass = 5,
    Text = 6,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    PrimitiveArray = 15,
    ObjectArray = 16,
    TextArray = 17,
};

enum class TypeCode : std::uint8_t {
    Primitive = 0,
    Text = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    TextArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveCode : std::uint8_t { Bool = 1, Int32 = 8, Date = 13 };

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

// A date is 62 bits of ticks under 2 bits that say what kind of time it is.
constexpr int kTickBits = 62;
constexpr std::uint64_t kLocalTime = 2;

// A text's length comes in groups of 7 bits, lowest first; the eighth bit says that another follows.
constexpr int kLengthGroupBits = 7;
constexpr std::uint8_t kMoreGroups = 1 << kLengthGroupBits;

}  // namespace thicket::Nrbf
