#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/Json.h"

/// A record is a plain struct that lists its fields once, in order; the list both reads and writes it.
///
///     struct Score {
///         std::string nick;
///         std::optional<std::string> flag;  // absent is not the same as empty
///         constexpr void Fields(auto& field) {
///             field("nick", nick);
///             field("flag", flag);
///         }
///     };
///
/// A missing or null field keeps its default, the first member of a name is the one read, and unknown keys are
/// ignored. A list read starts empty; an optional is made when its member is present. Absent fields are left out when
/// writing. Services are loose about quoting, so a number is accepted as a text and the other way round.
namespace Records {

// How one value becomes a field of each plain kind.
void Read(const Json& json, bool& flag);
void Read(const Json& json, int& number);
void Read(const Json& json, std::int64_t& number);
void Read(const Json& json, std::uint64_t& number);
void Read(const Json& json, float& number);
void Read(const Json& json, double& number);
void Read(const Json& json, std::string& text);
inline void Read(const Json& json, Json& any) { any = json; }

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_constructible_v<Json, T>) {
        return value;
    } else if constexpr (requires { value.has_value(); }) {
        return value ? Write(*value) : Json();
    } else if constexpr (requires { value.begin(); }) {
        Json::Array elements;
        elements.reserve(value.size());
        for (const auto& element : value) elements.push_back(Write(element));
        return elements;
    } else {
        Json::Members members;
        const auto field = [&](const char* key, const auto& member) {
            if (Json written = Write(member); !written.IsNull()) members.emplace_back(key, std::move(written));
        };
        const_cast<T&>(value).Fields(field);  // One list serves both directions; this visitor only reads.
        return members;
    }
}

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsMaybe : std::false_type {};
template <class T>
struct IsMaybe<std::optional<T>> : std::true_type {};

/// Whether `T` is read from an object through its list of fields.
template <class T>
constexpr bool isRecord = !std::is_arithmetic_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, Json> &&
                          !IsList<T>::value && !IsMaybe<T>::value;

/// The keys of a record's fields, in their order, listed at compile time from a record built there, so a record's
/// defaults are constants.
template <class T>
constexpr auto fieldNames = [] {
    constexpr std::size_t count = [] {
        T record{};
        std::size_t listed = 0;
        const auto field = [&](const char*, auto&) { ++listed; };
        record.Fields(field);
        return listed;
    }();
    static_assert(count <= 64, "A record is read with a bit for each field, so it may have at most 64");
    T record{};
    std::array<std::string_view, count> names;
    std::size_t next = 0;
    const auto field = [&](const char* name, auto&) { names[next++] = name; };
    record.Fields(field);
    return names;
}();

/// A null, boolean, number or text where `target` stands.
template <class T>
void Take(const Json& value, T& target) {
    if constexpr (IsMaybe<T>::value)
        Take(value, target ? *target : target.emplace());
    else if constexpr (IsList<T>::value)
        throw JsonError("JSON value is not an array");
    else if constexpr (isRecord<T>)
        throw JsonError("JSON value is not an object");
    else
        Read(value, target);
}

/// Reads the array or object now opening into `target`, with a visitor that it keeps in `holder`.
template <class T>
JsonVisitor& Open(T& target, bool array, std::unique_ptr<JsonVisitor>& holder);

/// An array or object where the target wants a plain value or any value: gathered as a tree and read from that.
template <class T>
class Gathered final : public JsonVisitor {
public:
    Gathered(T& target, bool array) : target(target) { tree.Open(array); }

    void Scalar(Json value) override { tree.Scalar(std::move(value)); }
    void Key(std::string_view key) override { tree.Key(key); }
    JsonVisitor& Open(bool array) override { return tree.Open(array); }
    void Close() override {
        tree.Close();
        Read(tree.TakeRoot(), target);
    }

private:
    T& target;
    JsonTreeBuilder tree;
};

/// A member that the record does not know, or one that it has already read.
class Ignored final : public JsonVisitor {
public:
    void Scalar(Json) override {}
    void Key(std::string_view) override {}
    JsonVisitor& Open(bool) override { return *this; }
    void Close() override {}
};

template <class T>
class RecordReader final : public JsonVisitor {
public:
    explicit RecordReader(T& record) : record(&record) {}

    /// Starts on another record of the same kind.
    void Reset(T& next) {
        record = &next;
        read = 0;
        field = names.size();
    }

    void Key(std::string_view name) override {
        // Members mostly come in the order of the fields, so the search starts after the last one.
        if (field + 1 < names.size() && names[field + 1] == name) {
            ++field;
            return;
        }
        field = std::ranges::find(names, name) - names.begin();
    }
    void Scalar(Json value) override {
        WithMember([&](auto& member) {
            if (!value.IsNull()) Take(value, member);
        });
    }
    JsonVisitor& Open(bool array) override {
        JsonVisitor* opened = &ignored;
        WithMember([&](auto& member) { opened = &Records::Open(member, array, child); });
        return *opened;
    }
    void Close() override {}

private:
    static constexpr const auto& names = fieldNames<T>;

    /// Only the first member of a name is read.
    void WithMember(const auto& use) {
        if (field == names.size() || read >> field & 1) return;
        read |= std::uint64_t{1} << field;
        std::size_t index = 0;
        const auto visit = [&](const char*, auto& member) {
            if (index++ == field) use(member);
        };
        record->Fields(visit);
    }

    T* record;
    std::uint64_t read = 0;            ///< A bit for each field, set once a member of its name was met.
    std::size_t field = names.size();  ///< Of the last key; past the end when the record has no such field.
    std::unique_ptr<JsonVisitor> child;
    Ignored ignored;
};

template <class T>
class ListReader final : public JsonVisitor {
public:
    explicit ListReader(std::vector<T>& list) : list(list) { list.clear(); }

    void Key(std::string_view) override {}
    void Scalar(Json value) override {
        T& entry = list.emplace_back();
        if (!value.IsNull()) Take(value, entry);
    }
    JsonVisitor& Open(bool array) override {
        T& entry = list.emplace_back();
        if constexpr (isRecord<T>)
            if (!array) {
                // One reader serves every element, so that a long list costs no allocation per element.
                if (element)
                    element->Reset(entry);
                else
                    element.emplace(entry);
                return *element;
            }
        return Records::Open(entry, array, child);
    }
    void Close() override { list.shrink_to_fit(); }

private:
    std::vector<T>& list;
    std::conditional_t<isRecord<T>, std::optional<RecordReader<T>>, std::nullopt_t> element = std::nullopt;
    std::unique_ptr<JsonVisitor> child;
};

template <class T>
JsonVisitor& Open(T& target, bool array, std::unique_ptr<JsonVisitor>& holder) {
    if constexpr (IsMaybe<T>::value) {
        return Open(target ? *target : target.emplace(), array, holder);
    } else if constexpr (IsList<T>::value) {
        if (!array) throw JsonError("JSON value is not an array");
        return *(holder = std::make_unique<ListReader<typename T::value_type>>(target));
    } else if constexpr (isRecord<T>) {
        if (array) throw JsonError("JSON value is not an object");
        return *(holder = std::make_unique<RecordReader<T>>(target));
    } else {
        return *(holder = std::make_unique<Gathered<T>>(target, array));
    }
}

/// Takes a whole document into `target`.
template <class T>
class Root final : public JsonVisitor {
public:
    explicit Root(T& target) : target(target) {}
    void Scalar(Json value) override { Take(value, target); }
    void Key(std::string_view) override {}
    JsonVisitor& Open(bool array) override { return Records::Open(target, array, child); }
    void Close() override {}

private:
    T& target;
    std::unique_ptr<JsonVisitor> child;
};

/// Reads a tree over what `target` already holds, by the same rules as its text.
template <class T>
requires(isRecord<T> || IsList<T>::value || IsMaybe<T>::value) void Read(const Json& json, T& target) {
    Root<T> root(target);
    json.Visit(root);
}

/// Reads a whole document over what `target` already holds, as from its tree, without building the tree.
template <class T>
void ReadText(std::string_view text, T& target) {
    Root<T> root(target);
    Json::Parse(text, root);
}

}  // namespace Records

/// Throws JsonError when the text is malformed, is not an object, or holds a field of the wrong kind.
template <class T>
T FromJson(std::string_view text) {
    T record{};
    Records::ReadText(text, record);
    return record;
}

template <class T>
std::string ToJson(const T& record) {
    return Records::Write(record).Text();
}
