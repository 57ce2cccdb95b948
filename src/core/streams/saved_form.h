// How each type that a record may hold turns into a stream value and back. Decoding throws Nrbf::Malformed
// for a value of any other shape, so a file can only ever make the record that was asked for.
#pragma once

#include <algorithm>
#include <array>
#include <type_traits>

#include "core/ordered_map.h"
#include "core/streams/data_form.h"
#include "core/streams/nrbf.h"
#include "core/streams/saved_member.h"
#include "platform/services/calendar.h"

namespace thicket::Nrbf {

// Has no body, so a type without a form fails to compile. A form gives kKind, To and From. Items
// of a vector also need kArrayKind, and items of a map need kName besides.
template <class T>
struct Form;

inline void Expect(bool isAsExpected) {
    if (!isAsExpected) throw Malformed("a value is not what the record holds there");
}

template <class T>
T Decode(const Value& value) {
    // Checked before From, which reads fields that have a meaning only for the right kind. No form
    // here has Kind::Null, so a null text or object throws as well.
    Expect(value.kind == Form<T>::kKind);
    return Form<T>::From(value);
}

// Sets the kind, which the To functions leave out. Texts in the result are views of the source, so
// the source must outlive it.
template <class T>
Value Encode(const T& source) {
    Value value = Form<T>::To(source);
    value.kind = Form<T>::kKind;
    return value;
}

template <class T>
Value EncodeMember(std::string_view name, const T& source) {
    Value value = Encode(source);
    value.memberName = name;
    return value;
}

template <class T>
T DecodeMember(const Value& object, std::size_t position, std::string_view name) {
    // Position and name must both match, so adding, renaming or moving a member makes files
    // written before the change fail.
    Expect(position < object.items.size() && object.items[position].memberName == name);
    return Decode<T>(object.items[position]);
}

// Bools, whole numbers and enums.
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct Form<T> {
    static constexpr bool kIsBool = std::is_same_v<T, bool>;
    static constexpr Kind kKind = kIsBool ? Kind::Bool : Kind::Int32;
    static constexpr Kind kArrayKind = kIsBool ? Kind::BoolArray : Kind::Int32Array;
    // Whole numbers and enums share one name, so a map of any enum is saved as MapOfInt32.
    static constexpr std::string_view kName = kIsBool ? "Boolean" : "Int32";

    // The stream holds 32 bits. An unsigned 4'000'000'000 is saved as -294'967'296, and the cast
    // in From turns it back.
    static Value To(T number) { return {.number = static_cast<std::int32_t>(number)}; }
    static T From(const Value& value) { return static_cast<T>(value.number); }
};

template <>
struct Form<DateTime> {
    // There is no kArrayKind beside it, so a vector of dates does not compile.
    static constexpr Kind kKind = Kind::Date;

    static Value To(DateTime date) { return {.number = date.ticks}; }
    static DateTime From(const Value& value) { return {value.number}; }
};

template <>
struct Form<std::string> {
    static constexpr Kind kKind = Kind::Text;
    static constexpr Kind kArrayKind = Kind::TextArray;

    static Value To(const std::string& text) { return {.text = text}; }
    // Copied, since the value is only a view of the bytes it was read from.
    static std::string From(const Value& value) { return std::string(value.text); }
};

template <class Item>
struct Form<std::vector<Item>> {
    static constexpr Kind kKind = Form<Item>::kArrayKind;

    // Takes any range of items, because the form of std::array inherits this and passes an array.
    static Value To(const auto& items) {
        Value array;
        for (const Item& item : items) array.items.push_back(Encode(item));
        return array;
    }

    static std::vector<Item> From(const Value& array) {
        std::vector<Item> items;
        // Each item's kind is checked too: the reader lets a TextArray hold nulls or objects,
        // which the array's own kind does not show.
        for (const Value& item : array.items) items.push_back(Decode<Item>(item));
        return items;
    }
};

template <class Item, std::size_t Length>
struct Form<std::array<Item, Length>> : Form<std::vector<Item>> {
    static std::array<Item, Length> From(const Value& array) {
        // Must come before the transform, which would write past the end of the fixed array if
        // there were more items.
        Expect(array.items.size() == Length);
        std::array<Item, Length> items{};
        std::ranges::transform(array.items, items.begin(), Decode<Item>);
        return items;
    }
};

// An object with two arrays side by side, which keeps the map's order.
template <class Item>
struct Form<OrderedMap<Item>> {
    static constexpr Kind kKind = Kind::Object;
    // A static string, because the value from To only views its name and a temporary would leave
    // it dangling.
    static inline const std::string kName = "MapOf" + std::string(Form<Item>::kName);

    static Value To(const OrderedMap<Item>& map) {
        // These two do not pass through Encode, so they set their own kinds. A map of gold to 5
        // and gem to 2 gives the keys gold, gem and the values 5, 2 in an object named MapOfInt32.
        Value keys{.kind = Kind::TextArray, .memberName = "keys"};
        Value values{.kind = Form<Item>::kArrayKind, .memberName = "values"};
        for (const auto& [key, item] : map) {
            keys.items.push_back(Encode(key));
            values.items.push_back(Encode(item));
        }
        return {.text = kName, .items = {std::move(keys), std::move(values)}};
    }

    static OrderedMap<Item> From(const Value& object) {
        const auto keys = DecodeMember<std::vector<std::string>>(object, 0, "keys");
        const auto values = DecodeMember<std::vector<Item>>(object, 1, "values");
        // Equal sizes let the loop below use one position for both arrays.
        Expect(object.text == kName && object.items.size() == 2 && keys.size() == values.size());
        OrderedMap<Item> map;
        // A key that Add turns down makes the whole map malformed.
        for (std::size_t at = 0; at < keys.size(); ++at) Expect(map.Add(keys[at], values[at]));
        return map;
    }
};

// The base of all records, which holds nothing of its own.
template <>
struct Form<FileStream::DataForm> {
    static constexpr Kind kKind = Kind::Object;
    static constexpr std::string_view kName = "FileStream.DataForm";

    static Value To(const FileStream::DataForm& /*record*/) { return {.text = kName}; }
    static FileStream::DataForm From(const Value& object) {
        // With no members to compare, the class name and the empty list are the whole check.
        Expect(object.text == kName && object.items.empty());
        return {};
    }
};

// Takes any type with a static Members(). Each field goes through its own form, so records, maps
// and arrays can nest.
template <class Record>
requires requires {
    Record::Members();
}
struct Form<Record> {
    static constexpr Kind kKind = Kind::Object;
    static constexpr Kind kArrayKind = Kind::ObjectArray;
    static constexpr std::string_view kName = Record::kClassName;

    static Value To(const Record& record) {
        Value object{.text = kName};
        ForEachMember(
            [&](auto member) { object.items.push_back(EncodeMember(member.name, record.*member.field)); });
        return object;
    }

    static Record From(const Value& object) {
        Record record;
        std::size_t position = 0;
        // Naming Field in the lambda gives DecodeMember the type to decode to. The position moves
        // on by one with each member.
        ForEachMember([&]<class Field>(SavedMember<Record, Field> member) {
            record.*member.field = DecodeMember<Field>(object, position++, member.name);
        });
        // DecodeMember has already caught a missing member; the count catches surplus ones.
        Expect(object.text == kName && position == object.items.size());
        return record;
    }

    static void ForEachMember(auto visit) {
        // The comma fold runs from left to right, so writing and reading both follow the order of
        // Members().
        std::apply([&](auto... member) { (visit(member), ...); }, Record::Members());
    }
};

}  // namespace thicket::Nrbf
