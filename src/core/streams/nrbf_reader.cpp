/*
 * Turns a .NET binary (NRBF) stream into a tree of values. Cursor takes bytes off the front of the
 * input and throws Malformed when too few are left. Reader uses it to file every record under its
 * id, and then Link follows the ids from the root to build the tree. Names and texts stay views
 * into the input, right into the result, so the input must outlive the tree. Separate limits hold
 * for nesting, for values read, for values linked and for repeated text, since a small stream can
 * ask for a huge tree.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "core/streams/nrbf.h"
#include "core/streams/nrbf_codes.h"

namespace thicket::Nrbf {
namespace {

// Bounds the recursion of ReadRecord and of Link. Both count from 0, so 17 levels pass.
constexpr int kDeepestNesting = 16;
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;  // The end of the year 9999.

// References can name one record many times over; the tree may be only so much larger than the stream.
constexpr std::size_t kMostGrowth = 4;

// A value can take one byte of the stream and seventy of memory. An item of the inventory is five values.
constexpr std::size_t kMostValues = 1'000'000;

void Require(bool holds, const char* problem) {
    if (!holds) throw Malformed(problem);
}

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : _rest(bytes) {}

    // The lowest byte comes first, so the loop runs from the last byte back: 01 02 gives 0x0201.
    // The cast to an unsigned byte keeps a byte of 0x80 or more from filling the higher bits with
    // its sign.
    std::uint64_t Bits(int byteCount) {
        const std::string_view bytes = Take(byteCount);
        std::uint64_t bits = 0;
        for (int at = byteCount - 1; at >= 0; --at) bits = bits << 8 | static_cast<std::uint8_t>(bytes[at]);
        return bits;
    }

    std::int32_t Int() { return static_cast<std::int32_t>(Bits(4)); }

    template <class Enum>
    Enum Code() {
        return static_cast<Enum>(Bits(1));
    }

    // Of things that take at least a byte each.
    std::size_t Count() {
        // Read as unsigned, so a negative length becomes a huge one and fails here, before a
        // caller makes room for it.
        const std::uint64_t count = Bits(4);
        Require(count <= std::min(_rest.size(), kMostValues), "a count is too large");
        return count;
    }

    std::string_view Text() {
        std::uint64_t length = 0;
        // Each byte holds one group of the length, the lowest first, and a flag that more follow.
        // With groups of seven bits, C8 01 is 72 + (1 << 7) = 200, and a fifth byte that still has
        // the flag ends in Malformed.
        for (int shift = 0; shift < 32; shift += kLengthGroupBits) {
            const std::uint64_t group = Bits(1);
            length |= (group % kMoreGroups) << shift;
            if (group < kMoreGroups) return Take(length);
        }
        throw Malformed("a text's length does not end");
    }

private:
    std::string_view Take(std::uint64_t count) {
        // Compared before the cut, because remove_prefix past the end is undefined.
        Require(count <= _rest.size(), "the stream ends early");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    std::string_view _rest;
};

// A member or an item: its name, with a primitive's code when it is written raw.
struct SlotType {
    std::string_view name;
    // Empty when a record code stands before the value in the stream.
    std::optional<PrimitiveCode> primitive;
};

struct ClassLayout {
    std::string_view name;
    std::vector<SlotType> members;
};

// Holds its value itself, or names the record that does.
struct Slot {
    std::string_view name;
    Kind kind = Kind::Null;
    std::int64_t number = 0;
    // When set, Link takes the kind and the content from that record and ignores the two fields
    // above.
    std::optional<std::int32_t> recordId;
};

struct Record {
    Kind kind = Kind::Null;
    std::string_view text;
    std::vector<Slot> slots;
};

// A reference may come before its record, so all records are read first and then linked into a tree.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _in(bytes), _allowance(kMostGrowth * bytes.size()) {}

    Value ReadStream() {
        const std::int32_t rootId = ReadHeader();
        // A Null or a Reference has no place at this level: ReadBody refuses both.
        for (RecordCode code = NextCode(); code != RecordCode::End; code = NextCode()) ReadRecord(code, 0);
        return Link({.recordId = rootId}, 0);
    }

private:
    std::int32_t ReadHeader() {
        Require(_in.Code<RecordCode>() == RecordCode::Header, "the header is missing");
        const std::int32_t rootId = _in.Int();
        _in.Int();  // The id of remoting headers, which a save has no use for.
        Require(_in.Int() == kMajorVersion && _in.Int() == kMinorVersion, "the version is unknown");
        return rootId;
    }

    // Takes in the libraries on the way, which may stand before any record.
    RecordCode NextCode() {
        while (true) {
            const auto code = _in.Code<RecordCode>();
            if (code != RecordCode::Library) return code;
            // Kept so that ReadClass can check the library a class names; the library's own name
            // is only read past.
            _libraryIds.insert(_in.Int());
            _in.Text();
        }
    }

    std::int32_t ReadRecord(RecordCode code, int depth) {
        Require(depth <= kDeepestNesting, "the records nest too deeply");
        const std::int32_t id = _in.Int();
        Record record = ReadBody(code, id, depth);
        // A record is filed after its body, so those nested in it are filed first. References go
        // by id alone, so a second record with the same id would leave them ambiguous.
        Require(_records.emplace(id, std::move(record)).second, "two records have one id");
        return id;
    }

    Record ReadBody(RecordCode code, std::int32_t id, int depth) {
        switch (code) {
            case RecordCode::Text: return {.kind = Kind::Text, .text = _in.Text()};
            case RecordCode::ObjectWithClass: return ReadObject(ReadClass(id), depth);
            case RecordCode::ObjectOfKnownClass: return ReadObject(KnownClass(_in.Int()), depth);
            case RecordCode::PrimitiveArray: return ReadPrimitiveArray();
            case RecordCode::ObjectArray: return ReadItems(Kind::ObjectArray, _in.Count(), {}, depth);
            case RecordCode::TextArray: return ReadItems(Kind::TextArray, _in.Count(), {}, depth);
            default: throw Malformed("a record is of a kind that no save holds");
        }
    }

    // The stream gives all names, then all type codes, then the extras of the types that have one,
    // so each takes its own pass. The layout is filed under the id of the object that carries it,
    // before that object's members are read, because a member may be an object of the same class.
    const ClassLayout& ReadClass(std::int32_t id) {
        ClassLayout layout{.name = _in.Text()};
        layout.members.resize(_in.Count());
        for (SlotType& member : layout.members) member.name = _in.Text();
        std::vector<TypeCode> types(layout.members.size());
        for (TypeCode& type : types) type = _in.Code<TypeCode>();
        for (std::size_t at = 0; at < types.size(); ++at) layout.members[at].primitive = ReadExtra(types[at]);
        Require(_libraryIds.contains(_in.Int()), "a class names an unknown library");
        // ReadObject holds this reference while nested objects add classes, which works because a
        // std::map does not move its elements. If the id is taken, the earlier layout comes back,
        // and ReadRecord then rejects the repeated id.
        return _classes.emplace(id, std::move(layout)).first->second;
    }

    // Only a primitive's matters: every other value says itself what it is.
    std::optional<PrimitiveCode> ReadExtra(TypeCode type) {
        Require(type <= TypeCode::PrimitiveArray, "a member's type is unknown");
        if (type == TypeCode::Primitive) return _in.Code<PrimitiveCode>();
        // This extra and the ones below are read only to get past them; skipping one would shift
        // all that follows.
        if (type == TypeCode::PrimitiveArray) _in.Code<PrimitiveCode>();
        if (type == TypeCode::SystemClass || type == TypeCode::Class) _in.Text();
        if (type == TypeCode::Class) _in.Int();
        return std::nullopt;
    }

    const ClassLayout& KnownClass(std::int32_t id) const {
        Require(_classes.contains(id), "an object's class was never described");
        return _classes.at(id);
    }

    Record ReadObject(const ClassLayout& layout, int depth) {
        Record object{.kind = Kind::Object, .text = layout.name};
        for (const SlotType& member : layout.members) object.slots.push_back(ReadSlot(member, depth));
        return object;
    }

    Record ReadPrimitiveArray() {
        const std::size_t length = _in.Count();
        const auto primitive = _in.Code<PrimitiveCode>();
        const bool isBool = primitive == PrimitiveCode::Bool;
        Require(isBool || primitive == PrimitiveCode::Int32, "an array is of a kind that no save holds");
        // Raw items start no records, so the depth does not matter here.
        return ReadItems(isBool ? Kind::BoolArray : Kind::Int32Array, length, {.primitive = primitive}, 0);
    }

    Record ReadItems(Kind kind, std::size_t length, const SlotType& item, int depth) {
        Record array{.kind = kind};
        while (array.slots.size() < length) array.slots.push_back(ReadSlot(item, depth));
        return array;
    }

    Slot ReadSlot(const SlotType& type, int depth) {
        // Counted over the whole stream, since Count limits just one array or class at a time.
        Require(++_slotCount <= kMostValues, "the records hold too many values");
        if (type.primitive) return ReadPrimitive(type.name, *type.primitive);
        const RecordCode code = NextCode();
        if (code == RecordCode::Null) return {.name = type.name};
        // A nested record is filed like any other and the slot keeps its id, so Link need not tell
        // it from a reference. Codes that start no record also go this way and fail in ReadBody.
        const std::int32_t id = code == RecordCode::Reference ? _in.Int() : ReadRecord(code, depth + 1);
        return {.name = type.name, .recordId = id};
    }

    Slot ReadPrimitive(std::string_view name, PrimitiveCode primitive) {
        switch (primitive) {
            case PrimitiveCode::Bool: return {name, Kind::Bool, _in.Bits(1) != 0};
            case PrimitiveCode::Int32: return {name, Kind::Int32, _in.Int()};
            case PrimitiveCode::Date: return {name, Kind::Date, ReadTicks()};
            default: throw Malformed("a primitive is of a kind that no save holds");
        }
    }

    std::int64_t ReadTicks() {
        // The bits from kTickBits up tell the kind of time and are dropped. What is left cannot be
        // negative, so one bound is enough.
        const auto ticks = static_cast<std::int64_t>(_in.Bits(8) % (std::uint64_t{1} << kTickBits));
        Require(ticks <= kLastTick, "a date is out of range");
        return ticks;
    }

    // Builds the record's branch anew for each reference to it. A record that leads back to itself
    // would recurse for ever, so it is the depth check that ends it.
    Value Link(const Slot& slot, int depth) {
        Require(depth <= kDeepestNesting, "the references nest too deeply");
        Require(++_valueCount <= kMostValues, "the references name too many values");
        Spend(1);
        if (!slot.recordId) return {.kind = slot.kind, .number = slot.number, .memberName = slot.name};

        Require(_records.contains(*slot.recordId), "a reference names no record");
        const Record& record = _records.at(*slot.recordId);
        // Each mention of a text is charged in full. A stream of 1000 bytes may spend 4000; a text
        // of 900 costs 901 with its value, so four references to it pass and a fifth throws.
        if (record.kind == Kind::Text) Spend(record.text.size());
        Value value{.kind = record.kind, .text = record.text, .memberName = slot.name};
        for (const Slot& inner : record.slots) value.items.push_back(Link(inner, depth + 1));
        return value;
    }

    void Spend(std::size_t size) {
        // Checked before the subtraction, because the unsigned allowance would wrap around below
        // 0.
        Require(size <= _allowance, "the references repeat too much");
        _allowance -= size;
    }

    Cursor _in;
    std::size_t _allowance;
    std::size_t _slotCount = 0;
    std::size_t _valueCount = 0;
    std::set<std::int32_t> _libraryIds;
    std::map<std::int32_t, ClassLayout> _classes;
    std::map<std::int32_t, Record> _records;
};

}  // namespace

Value Read(std::string_view bytes) {
    return Reader(bytes).ReadStream();
}

}  // namespace thicket::Nrbf
