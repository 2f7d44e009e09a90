#include "engine/data/Json.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/data/Numbers.h"
#include "engine/data/Strings.h"

namespace {

/// Tells the parser and the writer to keep their work on a `Stack<RoomyStack>`.
struct RoomyStack {};

}  // namespace

/// Where the parser keeps a text while it decodes it, and the writer the arrays and objects that it has open. Unlike
/// RapidJSON's own, which offsets a null pointer at its first push, it starts with room.
template <>
class rapidjson::internal::Stack<RoomyStack> {
public:
    Stack(RoomyStack*, std::size_t capacity) : bytes(std::max<std::size_t>(capacity, 64)) {}

    void Clear() { size = 0; }
    bool Empty() const { return size == 0; }
    std::size_t GetSize() const { return size; }

    template <class T>
    T* Push(std::size_t count = 1) {
        const std::size_t at = size;
        size += sizeof(T) * count;
        if (size > bytes.size()) bytes.resize(std::max(size, bytes.size() * 2));
        return reinterpret_cast<T*>(bytes.data() + at);
    }
    /// Valid until the next push.
    template <class T>
    T* Pop(std::size_t count) {
        size -= sizeof(T) * count;
        return reinterpret_cast<T*>(bytes.data() + size);
    }
    template <class T>
    T* Top() {
        return reinterpret_cast<T*>(bytes.data() + size) - 1;
    }

private:
    std::vector<char> bytes;
    std::size_t size = 0;
};

namespace {

using Reader = rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, RoomyStack>;

/// Where the writer puts the text. It asks for room before most runs of characters, which then go in unchecked; the
/// room grows in place where it can, as a big map's text would take many copies otherwise.
class TextStream {
public:
    using Ch = char;

    void Reserve(std::size_t count) {
        if (capacity - used < count) Grow(count);
    }
    void PutUnsafe(char c) { bytes.get()[used++] = c; }
    /// Room for `count` characters, of which the last are given back by `Pop`.
    char* Push(std::size_t count) {
        Reserve(count);
        used += count;
        return bytes.get() + used - count;
    }
    void Pop(std::size_t count) { used -= count; }
    void Put(char c) {
        Reserve(1);
        PutUnsafe(c);
    }
    void Flush() {}

    std::string Text() const { return {bytes.get(), used}; }

private:
    void Grow(std::size_t count) {
        const std::size_t larger = std::max({used + count, capacity * 2, std::size_t{256}});
        char* grown = static_cast<char*>(std::realloc(bytes.get(), larger));
        if (!grown) throw std::bad_alloc();
        bytes.release();
        bytes.reset(grown);
        capacity = larger;
    }

    std::unique_ptr<char, decltype(&std::free)> bytes{nullptr, &std::free};
    std::size_t used = 0, capacity = 0;
};

}  // namespace

template <>
inline void rapidjson::PutReserve(TextStream& stream, std::size_t count) {
    stream.Reserve(count);
}

template <>
inline void rapidjson::PutUnsafe(TextStream& stream, char c) {
    stream.PutUnsafe(c);
}

namespace {

using TextWriter = rapidjson::Writer<TextStream, rapidjson::UTF8<>, rapidjson::UTF8<>, RoomyStack>;

}  // namespace

// Numbers are written straight into the text, as RapidJSON does for its own string buffer.

template <>
inline bool TextWriter::WriteInt64(std::int64_t number) {
    char* digits = os_->Push(21);
    os_->Pop(static_cast<std::size_t>(digits + 21 - rapidjson::internal::i64toa(number, digits)));
    return true;
}

template <>
inline bool TextWriter::WriteUint64(std::uint64_t number) {
    char* digits = os_->Push(20);
    os_->Pop(static_cast<std::size_t>(digits + 20 - rapidjson::internal::u64toa(number, digits)));
    return true;
}

template <>
inline bool TextWriter::WriteDouble(double number) {
    if (!std::isfinite(number)) return false;
    char* digits = os_->Push(25);
    os_->Pop(static_cast<std::size_t>(digits + 25 - rapidjson::internal::dtoa(number, digits, maxDecimalPlaces_)));
    return true;
}

namespace {

template <class T>
bool ReadsAs(std::string_view digits, T& number) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size();
}

Json NumberOf(std::string_view digits) {
    // Most numbers of a big document have a fraction; whole ones are tried as integers first.
    const bool whole =
        std::ranges::none_of(digits, [](char digit) { return digit == '.' || digit == 'e' || digit == 'E'; });
    if (std::int64_t number; whole && ReadsAs(digits, number)) return number;
    if (std::uint64_t number; whole && ReadsAs(digits, number)) return number;
    if (double number; ReadsAs(digits, number)) return number;
    return Saturate<double>(std::strtod(std::string(digits).c_str(), nullptr));
}

/// Hands the reader's events to the visitor of the array or object that they belong to.
class Dispatcher : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Dispatcher> {
public:
    explicit Dispatcher(JsonVisitor& root) : open{&root} {}

    bool Null() { return Scalar({}); }
    bool Bool(bool flag) { return Scalar(flag); }
    // Converted here: RapidJSON 1.1's own exact conversion reads out of bounds on extreme exponents.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return Scalar(NumberOf(std::string_view(text, length)));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return Whole(text, length) && Scalar(std::string(text, length));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (!Whole(text, length)) return false;
        open.back()->Key(std::string_view(text, length));
        return true;
    }

    bool StartObject() { return Open(false); }
    bool StartArray() { return Open(true); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    /// Why the handler ended the parse, when it did for a reason of its own.
    const char* refusal = "Terminate parsing due to Handler error.";

private:
    static constexpr std::size_t deepest = 64;  ///< Trees are copied and freed by recursion.

    /// The input is checked as UTF-8, but an escape may name half of a surrogate pair, which the reader writes out as
    /// three bytes that are none: ED and then A0 to BF. Such a text would not be written back as it was read.
    bool Whole(const char* text, rapidjson::SizeType length) {
        for (const char* at = text; (at = static_cast<const char*>(std::memchr(at, '\xED', text + length - at)));)
            if (++at < text + length && static_cast<unsigned char>(*at) >= 0xA0) {
                refusal = "Half of a surrogate pair stands alone.";
                return false;
            }
        return true;
    }

    bool Scalar(Json value) {
        open.back()->Scalar(std::move(value));
        return true;
    }
    bool Open(bool array) {
        if (open.size() > deepest) return false;
        open.push_back(&open.back()->Open(array));
        return true;
    }
    bool Close() {
        open.back()->Close();
        open.pop_back();
        return true;
    }

    std::vector<JsonVisitor*> open;  ///< The root's, then those of the arrays and objects now open.
};

template <class Writer>
void WriteString(Writer& writer, const std::string& text) {
    const bool ascii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    const std::string valid = ascii ? text : Strings::Valid(text);
    writer.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

}  // namespace

Json::Json(float number) {
    double shortest = number;
    if (std::isfinite(number)) ReadsAs(fmt::to_string(number), shortest);
    value = shortest;
}

Json Json::Parse(std::string_view text) {
    JsonTreeBuilder tree;
    Parse(text, tree);
    return tree.TakeRoot();
}

void Json::Parse(std::string_view text, JsonVisitor& root) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    constexpr unsigned flags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
    rapidjson::MemoryStream stream(text.data(), text.size());
    Dispatcher dispatcher(root);
    const rapidjson::ParseResult result = Reader().Parse<flags>(stream, dispatcher);
    if (!result) {
        const bool refused = result.Code() == rapidjson::kParseErrorTermination;
        throw JsonError(fmt::format("JSON parse error at {}: {}", result.Offset(),
                                    refused ? dispatcher.refusal : GetParseError_En(result.Code())));
    }
    if (stream.Tell() != text.size()) throw JsonError("JSON parse error: the text holds a NUL");
}

JsonVisitor& JsonTreeBuilder::Open(bool array) {
    levels.push_back({array, values.size(), keys.size()});
    return *this;
}

void JsonTreeBuilder::Close() {
    const Level level = levels.back();
    levels.pop_back();
    const auto first = values.begin() + static_cast<std::ptrdiff_t>(level.firstValue);
    Json container;
    if (level.array) {
        container = Json::Array(std::move_iterator(first), std::move_iterator(values.end()));
    } else {
        Json::Members members;
        members.reserve(values.size() - level.firstValue);
        for (std::size_t k = level.firstValue; k < values.size(); ++k)
            members.emplace_back(std::move(keys[level.firstKey + k - level.firstValue]), std::move(values[k]));
        container = std::move(members);
        keys.resize(level.firstKey);
    }
    values.resize(level.firstValue);
    values.push_back(std::move(container));
}

template <class Writer>
void Json::WriteTo(Writer& writer) const {
    if (IsBool()) {
        writer.Bool(AsBool());
    } else if (Holds<std::int64_t>()) {
        writer.Int64(AsInt64());
    } else if (Holds<std::uint64_t>()) {
        writer.Uint64(AsUint64());
    } else if (IsNumber() && std::isfinite(AsDouble())) {
        writer.Double(AsDouble());
    } else if (IsString()) {
        WriteString(writer, AsString());
    } else if (IsArray()) {
        writer.StartArray();
        for (const Json& element : AsArray()) element.WriteTo(writer);
        writer.EndArray();
    } else if (IsObject()) {
        writer.StartObject();
        for (const auto& [key, member] : AsObject()) {
            WriteString(writer, key);
            member.WriteTo(writer);
        }
        writer.EndObject();
    } else {
        writer.Null();
    }
}

std::string Json::Text() const {
    TextStream stream;
    TextWriter writer(stream);
    WriteTo(writer);
    return stream.Text();
}

void Json::Visit(JsonVisitor& visitor) const {
    if (IsArray()) {
        JsonVisitor& inner = visitor.Open(true);
        for (const Json& element : AsArray()) element.Visit(inner);
        inner.Close();
    } else if (IsObject()) {
        JsonVisitor& inner = visitor.Open(false);
        for (const auto& [key, member] : AsObject()) {
            inner.Key(key);
            member.Visit(inner);
        }
        inner.Close();
    } else {
        visitor.Scalar(*this);
    }
}

template <class T>
const T& Json::Expect(const char* kind) const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JsonError(fmt::format("JSON value is not {}", kind));
}

bool Json::AsBool() const { return Expect<bool>("a boolean"); }
const std::string& Json::AsString() const { return Expect<std::string>("a string"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("an array"); }
const Json::Members& Json::AsObject() const { return Expect<Members>("an object"); }

double Json::AsDouble() const {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return static_cast<double>(*number);
    if (const auto* number = std::get_if<std::uint64_t>(&value)) return static_cast<double>(*number);
    return Expect<double>("a number");
}

float Json::AsFloat() const { return Saturate<float>(AsDouble()); }
int Json::AsInt() const { return Saturate<int>(AsDouble()); }

std::int64_t Json::AsInt64() const {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    if (const auto* number = std::get_if<std::uint64_t>(&value)) return std::min<std::uint64_t>(*number, INT64_MAX);
    return Saturate<std::int64_t>(AsDouble());
}

std::uint64_t Json::AsUint64() const {
    if (const auto* number = std::get_if<std::uint64_t>(&value)) return *number;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::max<std::int64_t>(*number, 0);
    return Saturate<std::uint64_t>(AsDouble());
}

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, member] : AsObject())
        if (name == key) return &member;
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    throw JsonError(fmt::format("JSON object has no \"{}\"", key));
}

void Json::Set(std::string key, Json member) {
    if (IsNull()) value = Members();
    if (const Json* present = Find(key))
        *const_cast<Json*>(present) = std::move(member);
    else
        std::get<Members>(value).emplace_back(std::move(key), std::move(member));
}

bool Json::operator==(const Json& other) const {
    return IsNumber() && other.IsNumber() ? AsDouble() == other.AsDouble() : value == other.value;
}
