// MS-NRBF bytes spelled out by hand, sharing nothing with the game's writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace thicket::NrbfBytes {

inline std::string Bytes(const std::vector<int>& bytes) {
    return {bytes.begin(), bytes.end()};
}

inline std::string Int(std::int32_t number) {
    return Bytes({number, number >> 8, number >> 16, number >> 24});
}

// Of fewer than 128 bytes each.
inline std::string Texts(const std::vector<std::string>& texts) {
    std::string bytes;
    for (const std::string& text : texts) bytes += static_cast<char>(text.size()) + text;
    return bytes;
}

// The root has the id 2 and the library the id 1.
inline std::string Stream(const std::string& records) {
    const std::string header = Bytes({0}) + Int(2) + Int(-1) + Int(1) + Int(0);
    return header + Bytes({12}) + Int(1) + Texts({"Thicket"}) + records + Bytes({11});
}

// `types` is the type bytes followed by their extras.
inline std::string Class(int id, const std::string& name, const std::vector<std::string>& members,
                         const std::string& types) {
    const auto count = static_cast<int>(members.size());
    return Bytes({5}) + Int(id) + Texts({name}) + Int(count) + Texts(members) + types + Int(1);
}

inline std::string TextRecord(int id, const std::string& text) {
    return Bytes({6}) + Int(id) + Texts({text});
}

inline std::string Reference(int id) {
    return Bytes({9}) + Int(id);
}

// 15 primitives, 16 objects, 17 texts.
inline std::string Array(int recordType, int id, int length) {
    return Bytes({recordType}) + Int(id) + Int(length);
}

}  // namespace thicket::NrbfBytes
