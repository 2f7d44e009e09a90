/*
 * Converts single JSON values to plain fields, loosely between numbers and texts. A value that
 * fits neither way ends in a Json accessor, which throws JsonError.
 */
#include "engine/data/Record.h"

#include "engine/data/Numbers.h"

namespace {

template <class T>
T Number(const Json& json, T (Json::*as)() const) {
    // "2.7" read as an int gives 2. A text that is no number falls through to the accessor, which
    // throws because the value is a string.
    if (json.IsString())
        if (const auto number = ParseDouble(json.AsString())) return Saturate<T>(*number);
    return (json.*as)();
}

}  // namespace

void Records::Read(const Json& json, bool& flag) { flag = json.IsNumber() ? json.AsDouble() != 0 : json.AsBool(); }
void Records::Read(const Json& json, int& number) { number = Number(json, &Json::AsInt); }
void Records::Read(const Json& json, std::int64_t& number) { number = Number(json, &Json::AsInt64); }
void Records::Read(const Json& json, std::uint64_t& number) { number = Number(json, &Json::AsUint64); }
void Records::Read(const Json& json, float& number) { number = Number(json, &Json::AsFloat); }
void Records::Read(const Json& json, double& number) { number = Number(json, &Json::AsDouble); }

void Records::Read(const Json& json, std::string& text) {
    text = json.IsNumber() || json.IsBool() ? json.Text() : json.AsString();
}
