#pragma once

#include <string>

#include "engine/data/Files.h"

/// The key-value store of lasting choices. A write reaches the disk at the next Save, or when the engine ends.
/// A key that is missing, or holds another kind, reads as the fallback.
namespace Preferences {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
/// Whether the key holds exactly "True".
bool GetBool(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
/// Stored as the text "True" or "False".
void SetBool(const std::string& key, bool value);

bool Has(const std::string& key);
void Delete(const std::string& key);
void DeleteAll();

/// A failure is logged, and the values stay in memory for the next try.
void Save();

/// Deletes the stored file for good: nothing is written again until the next start.
void Wipe();

/// The engine's own. A damaged file is set aside and the store starts empty.
void Open(Path file);

}  // namespace Preferences
