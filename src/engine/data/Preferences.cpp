/*
 * Keeps key-value pairs in one process-wide map, which `Open` fills from a JSON file and `Save`
 * writes back whole. Getters test the kind of the stored value before converting it, so they give
 * the fallback and do not throw. Changes touch memory and raise `unsaved`, which lets `Save` skip
 * a write when nothing changed.
 */
#include "engine/data/Preferences.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"

namespace {

struct Store {
    Path file;  ///< Empty after a wipe.
    std::map<std::string, Json> values;
    bool unsaved = false;
};

ProcessWide<Store> store;

const Json& Get(const std::string& key) {
    static const Json missing;
    const auto found = store->values.find(key);
    return found == store->values.end() ? missing : found->second;
}

void Set(const std::string& key, Json value) {
    // Json compares numbers by value, so 1 equals 1.0, yet GetInt takes integers alone. A change
    // between the two kinds must therefore count as a change.
    if (Get(key) == value && Get(key).IsInteger() == value.IsInteger()) return;
    store->values[key] = std::move(value);
    store->unsaved = true;
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key).IsInteger() ? Get(key).AsInt() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Get(key).IsNumber() ? Get(key).AsFloat() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get(key).IsString() ? Get(key).AsString() : fallback;
}

bool Preferences::GetBool(const std::string& key) { return GetString(key) == Strings::FromBool(true); }

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }
void Preferences::SetBool(const std::string& key, bool value) { Set(key, Strings::FromBool(value)); }

bool Preferences::Has(const std::string& key) { return store->values.contains(key); }

void Preferences::Delete(const std::string& key) {
    if (store->values.erase(key)) store->unsaved = true;
}

void Preferences::DeleteAll() {
    store->values.clear();
    store->unsaved = true;
}

void Preferences::Save() {
    if (!store->unsaved || store->file.empty()) return;
    Guarded([] {
        Files::Write(store->file, Json(Json::Members(store->values.begin(), store->values.end())).Text());
        // Reached only once the write has returned, so a write that throws leaves the flag up for
        // the next Save.
        store->unsaved = false;
    });
}

void Preferences::Wipe() {
    DeleteAll();
    // The path is emptied before the files are removed, so even if a removal throws, Save has
    // nowhere to write.
    const Path file = std::exchange(store->file, {});
    if (file.empty()) return;
    std::filesystem::remove(file);
    std::filesystem::remove(Files::SetAsideName(file));
}

void Preferences::Open(Path file) {
    *store = {std::move(file)};
    if (!Files::Exists(store->file)) return;
    try {
        const Json stored = Json::Parse(Files::Read(store->file));
        // AsObject throws when the root is not an object, so such a file is set aside like a
        // malformed one, and `values` is still empty then.
        store->values = {stored.AsObject().begin(), stored.AsObject().end()};
    } catch (const std::exception& error) {
        Files::SetAside(store->file, error.what());
    }
}
