/*
 * Writes a tree of values as a .NET binary (NRBF) stream. After the header and the one library it
 * works through a queue: writing an object or array puts the objects and arrays it holds at the
 * back, so these records come out level by level, while primitives, nulls and texts go straight
 * into their holder. An id is given when a value is queued, which lets a reference stand before
 * its record. The queue points into the tree, so the tree must stay alive and unchanged until the
 * bytes are returned.
 */
#include <map>
#include <queue>

#include "core/streams/nrbf.h"
#include "core/streams/nrbf_codes.h"

namespace thicket::Nrbf {
namespace {

constexpr std::int32_t kLibraryId = 1;
constexpr std::string_view kLibraryName = "Thicket";
constexpr std::int32_t kNoHeaderArray = -1;

PrimitiveCode PrimitiveOf(Kind kind) {
    if (kind == Kind::Bool || kind == Kind::BoolArray) return PrimitiveCode::Bool;
    return kind == Kind::Date ? PrimitiveCode::Date : PrimitiveCode::Int32;
}

// Must agree with PutValue: a kind that is Primitive here is written there without a record code,
// and a reader told otherwise would lose its place. A null does not show what class the member
// has, so it counts as Object.
TypeCode TypeOf(Kind kind) {
    switch (kind) {
        case Kind::Null: return TypeCode::Object;
        case Kind::Text: return TypeCode::Text;
        case Kind::Object: return TypeCode::Class;
        case Kind::BoolArray:
        case Kind::Int32Array: return TypeCode::PrimitiveArray;
        case Kind::TextArray: return TypeCode::TextArray;
        case Kind::ObjectArray: return TypeCode::ObjectArray;
        default: return TypeCode::Primitive;
    }
}

// Every object and array is a record of its own, which its holder refers to.
class Writer {
public:
    // Moves the bytes out at the end, so a writer serves for one stream; the && makes callers give
    // it up.
    std::string WriteStream(const Value& root) && {
        PutCode(RecordCode::Header);
        // The whole list is evaluated before the loop, so the root is already queued when the
        // header names its id.
        for (const std::int32_t field : {Enqueue(root), kNoHeaderArray, kMajorVersion, kMinorVersion}) {
            PutInt(field);
        }
        PutCode(RecordCode::Library);
        PutInt(kLibraryId);
        PutText(kLibraryName);
        for (; !_pending.empty(); _pending.pop()) PutRecord(_pending.front().first, *_pending.front().second);
        PutCode(RecordCode::End);
        return std::move(_bytes);
    }

private:
    std::int32_t Enqueue(const Value& value) {
        _pending.emplace(++_lastId, &value);
        return _lastId;
    }

    void PutRecord(std::int32_t id, const Value& value) {
        if (value.kind == Kind::Object) {
            PutObjectHead(id, value);
        } else {
            PutArrayHead(id, value);
        }
        for (const Value& item : value.items) PutValue(item);
    }

    void PutObjectHead(std::int32_t id, const Value& object) {
        // An existing entry is left alone, so the id stays that of the first object of the class,
        // whose record holds the description. Later objects must have the same members in the same
        // order and of the same primitive kinds, because their record repeats none of this.
        const auto [described, isFirstOfClass] = _describingIds.emplace(object.text, id);
        PutCode(isFirstOfClass ? RecordCode::ObjectWithClass : RecordCode::ObjectOfKnownClass);
        PutInt(id);
        if (isFirstOfClass) {
            PutClass(object);
        } else {
            PutInt(described->second);
        }
    }

    void PutClass(const Value& object) {
        PutText(object.text);
        PutInt(static_cast<std::int32_t>(object.items.size()));
        for (const Value& member : object.items) PutText(member.memberName);
        for (const Value& member : object.items) PutCode(TypeOf(member.kind));
        for (const Value& member : object.items) PutTypeExtra(member);
        PutInt(kLibraryId);
    }

    void PutTypeExtra(const Value& member) {
        const TypeCode type = TypeOf(member.kind);
        if (type == TypeCode::Primitive || type == TypeCode::PrimitiveArray) {
            PutCode(PrimitiveOf(member.kind));
        }
        if (type == TypeCode::Class) {
            PutText(member.text);
            PutInt(kLibraryId);
        }
    }

    void PutArrayHead(std::int32_t id, const Value& array) {
        const bool isPrimitive = TypeOf(array.kind) == TypeCode::PrimitiveArray;
        const auto other = array.kind == Kind::TextArray ? RecordCode::TextArray : RecordCode::ObjectArray;
        PutCode(isPrimitive ? RecordCode::PrimitiveArray : other);
        PutInt(id);
        PutInt(static_cast<std::int32_t>(array.items.size()));
        // The item code follows the length, and then the items come raw.
        if (isPrimitive) PutCode(PrimitiveOf(array.kind));
    }

    void PutValue(const Value& value) {
        // Negative numbers survive in the low bytes as two's complement: -2 as an Int32 goes out
        // as FE FF FF FF.
        const auto bits = static_cast<std::uint64_t>(value.number);
        switch (value.kind) {
            case Kind::Null: return PutCode(RecordCode::Null);
            case Kind::Bool: return PutBytes(bits, 1);
            case Kind::Int32: return PutBytes(bits, 4);
            // The ticks must be below 1 << kTickBits, or they would mix with the kind of time
            // above them.
            case Kind::Date: return PutBytes(bits | kLocalTime << kTickBits, 8);
            case Kind::Text:
                PutCode(RecordCode::Text);
                // A text takes an id from the same count, though no reference uses it. If object 2
                // holds an array, a text and an object, they get 3, 4 and 5.
                PutInt(++_lastId);
                return PutText(value.text);
            default: PutCode(RecordCode::Reference); return PutInt(Enqueue(value));
        }
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // PutBytes keeps the low byte alone, so each turn writes one group with the flag set. With
        // groups of seven bits, 300 goes out as AC 02, and an empty text as a single 0.
        for (; length >= kMoreGroups; length >>= kLengthGroupBits) PutBytes(length | kMoreGroups, 1);
        PutBytes(length, 1);
        _bytes += text;
    }

    void PutCode(auto code) { _bytes += static_cast<char>(code); }
    void PutInt(std::int32_t number) { PutBytes(static_cast<std::uint32_t>(number), 4); }

    void PutBytes(std::uint64_t bits, int count) {
        for (int byte = 0; byte < count; ++byte) _bytes += static_cast<char>(bits >> (8 * byte));
    }

    std::string _bytes;
    // Records share their numbering with the library, so the first of them gets 2.
    std::int32_t _lastId = kLibraryId;
    std::queue<std::pair<std::int32_t, const Value*>> _pending;
    std::map<std::string_view, std::int32_t> _describingIds;
};

}  // namespace

std::string Write(const Value& root) {
    return Writer().WriteStream(root);
}

}  // namespace thicket::Nrbf
