#pragma once

#include <optional>
#include <string>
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

/// Throws JsonError when the text is malformed, is not an object, or holds a field of the wrong kind.
template <class T>
T FromJson(std::string_view text) {
    T record{};
    Records::Read(Json::Parse(text), record);
    return record;
}

template <class T>
std::string ToJson(const T& record) {
    return Records::Write(record).Text();
}
