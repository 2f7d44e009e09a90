#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/Json.h"

/// A record is a plain struct that lists its fields once, in order; the list both reads and writes it.
///
///     struct Score {
///         std::string nick;
///         std::optional<std::string> flag;  // absent is not the same as empty
///         void Fields(auto& field) {
///             field("nick", nick);
///             field("flag", flag);
///         }
///     };
///
/// A missing or null field keeps its default and unknown keys are ignored. Absent fields are left out when writing.
/// Services are loose about quoting, so a number is accepted as a text and the other way round.
namespace Records {

void Read(const Json& json, bool& flag);
void Read(const Json& json, int& number);
void Read(const Json& json, std::int64_t& number);
void Read(const Json& json, std::uint64_t& number);
void Read(const Json& json, float& number);
void Read(const Json& json, double& number);
void Read(const Json& json, std::string& text);
inline void Read(const Json& json, Json& any) { any = json; }
template <class T>
void Read(const Json& json, std::optional<T>& maybe);
template <class T>
void Read(const Json& json, std::vector<T>& list);

/// Reads over what `record` already holds.
template <class T>
void Read(const Json& json, T& record) {
    const auto field = [&](const char* key, auto& member) {
        if (const Json* found = json.Find(key); found && !found->IsNull()) Read(*found, member);
    };
    record.Fields(field);
}

template <class T>
void Read(const Json& json, std::optional<T>& maybe) {
    Read(json, maybe ? *maybe : maybe.emplace());
}

template <class T>
void Read(const Json& json, std::vector<T>& list) {
    list.clear();
    list.reserve(json.AsArray().size());
    for (const Json& element : json.AsArray()) {
        T& entry = list.emplace_back();
        if (!element.IsNull()) Read(element, entry);
    }
}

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

}  // namespace Records

namespace Records {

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

/// Reads the array or object now opening into `target`, with a visitor that it keeps in `holder`.
template <class T>
JsonVisitor& Open(T& target, bool array, std::unique_ptr<JsonVisitor>& holder);

/// An array or object where the target wants something else: gathered as a tree and read from that, so that it fails
/// as it would from a tree.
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
        field = Names().size();
    }

    void Key(std::string_view name) override {
        // Members mostly come in the order of the fields, so the search starts after the last one.
        const std::vector<std::string_view>& names = Names();
        if (field + 1 < names.size() && names[field + 1] == name) {
            ++field;
            return;
        }
        field = std::ranges::find(names, name) - names.begin();
    }
    void Scalar(Json value) override {
        WithMember([&](auto& member) {
            if (!value.IsNull()) Read(value, member);
        });
    }
    JsonVisitor& Open(bool array) override {
        JsonVisitor* opened = &ignored;
        WithMember([&](auto& member) { opened = &Records::Open(member, array, child); });
        return *opened;
    }
    void Close() override {}

private:
    static const std::vector<std::string_view>& Names() {
        static const std::vector<std::string_view> names = [] {
            std::vector<std::string_view> listed;
            const auto field = [&](const char* name, auto&) { listed.emplace_back(name); };
            T().Fields(field);
            if (listed.size() > 64) throw std::logic_error("A record of more than 64 fields cannot be read from text");
            return listed;
        }();
        return names;
    }

    /// A tree finds the first member of a name, so later ones go unread.
    void WithMember(const auto& use) {
        if (field == Names().size() || read >> field & 1) return;
        read |= std::uint64_t{1} << field;
        std::size_t index = 0;
        const auto visit = [&](const char*, auto& member) {
            if (index++ == field) use(member);
        };
        record->Fields(visit);
    }

    T* record;
    std::uint64_t read = 0;              ///< A bit for each field, set once a member of its name was met.
    std::size_t field = Names().size();  ///< Of the last key; past the end when the record has no such field.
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
        if (!value.IsNull()) Read(value, entry);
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
    /// A list read from a tree has no room to spare.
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
        if (array) return *(holder = std::make_unique<ListReader<typename T::value_type>>(target));
    } else if constexpr (isRecord<T>) {
        if (!array) return *(holder = std::make_unique<RecordReader<T>>(target));
    }
    return *(holder = std::make_unique<Gathered<T>>(target, array));
}

/// Reads a whole document over what `record` already holds, as from its tree, without building the tree.
template <class T>
void ReadText(std::string_view text, T& record) {
    class Root final : public JsonVisitor {
    public:
        explicit Root(T& record) : record(record) {}
        void Scalar(Json value) override { Read(value, record); }
        void Key(std::string_view) override {}
        JsonVisitor& Open(bool array) override { return Records::Open(record, array, child); }
        void Close() override {}

    private:
        T& record;
        std::unique_ptr<JsonVisitor> child;
    } root(record);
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
