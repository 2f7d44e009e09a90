#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JsonVisitor;

/// Any JSON value. Objects keep the order of their keys. For documents of a fixed shape, see Record.h.
///
///     const Json hello = Json::Members{{"room", name}, {"players", 3}};
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool flag) : value(flag) {}
    Json(std::signed_integral auto number) : value(std::int64_t{number}) {}
    Json(std::unsigned_integral auto number) : value(std::uint64_t{number}) {}
    Json(double number) : value(number) {}
    /// Written with a float's digits: 0.1, not 0.10000000149.
    Json(float number);
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array elements) : value(std::move(elements)) {}
    Json(Members members) : value(std::move(members)) {}

    /// Throws JsonError for malformed text, bad UTF-8 or absurd nesting.
    static Json Parse(std::string_view text);
    /// As the other, but hands the values to `root` as they come, and builds no tree. What `root` throws ends it.
    static void Parse(std::string_view text, JsonVisitor& root);

    /// Compact. Doubles read back exactly; those that JSON cannot hold are written as null.
    std::string Text() const;
    /// Hands the value to `visitor` as Parse would hand it the value's text.
    void Visit(JsonVisitor& visitor) const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<std::int64_t>() || Holds<std::uint64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Members>(); }

    // Each throws JsonError when the value is of another kind. Integers are truncated and saturated.
    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUint64() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// An object's member, or null when it has none of that name.
    const Json* Find(std::string_view key) const;
    /// As Find, but throws when there is none.
    const Json& At(std::string_view key) const;
    /// Replaces or appends a member. A null value becomes an object first.
    void Set(std::string key, Json member);

    /// Numbers are equal by value, however they were written.
    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& Expect(const char* kind) const;
    template <class Writer>
    void WriteTo(Writer& writer) const;

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Members> value;
};

/// Takes a document's values in their order, as the parser meets them, so that a big document needs no tree.
class JsonVisitor {
public:
    virtual ~JsonVisitor() = default;

    /// The next value, when it is null, a boolean, a number or a text; as it would stand in a tree.
    virtual void Scalar(Json value) = 0;
    /// The name of the member whose value comes next.
    virtual void Key(std::string_view key) = 0;
    /// The next value is an array or an object. What it holds goes to the visitor returned, which is then closed.
    virtual JsonVisitor& Open(bool array) = 0;
    /// The array or object that this visitor was opened for has ended.
    virtual void Close() = 0;
};

/// Builds values bottom-up, so that each array and object is allocated once, at its final size.
class JsonTreeBuilder final : public JsonVisitor {
public:
    void Scalar(Json value) override { values.push_back(std::move(value)); }
    void Key(std::string_view key) override { keys.emplace_back(key); }
    JsonVisitor& Open(bool array) override;
    void Close() override;

    /// The last value that was completed.
    Json TakeRoot() { return std::move(values.back()); }

private:
    struct Level {
        bool array;
        std::size_t firstValue, firstKey;
    };
    std::vector<Json> values;
    std::vector<std::string> keys;
    std::vector<Level> levels;
};
