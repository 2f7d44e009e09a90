/*
 * Reads and writes the counters, the first-start flag and the install id straight through the
 * preference store, while the session id is kept only in memory.
 */
#include "game/analytics/AnalyticsSO.h"

#include "engine/data/Numbers.h"
#include "engine/data/Preferences.h"
#include "engine/data/Strings.h"
#include "engine/data/Uuid.h"

int StoredCounter::Get() const { return Preferences::GetInt(key); }
void StoredCounter::Set(int value) { Preferences::SetInt(key, value); }
// Added as double and clamped, so a counter at the int limit stays there.
void StoredCounter::Increment() { Set(Saturate<int>(Get() + 1.0)); }

bool AnalyticsSO::FirstStartSent() const { return Preferences::GetBool("FirstStart"); }
void AnalyticsSO::SetFirstStartSent(bool sent) { Preferences::SetBool("FirstStart", sent); }

std::string AnalyticsSO::GuidInstall() const {
    // A stored value of blanks counts as missing and is replaced.
    if (Strings::Trimmed(Preferences::GetString("Guid")).empty()) Preferences::SetString("Guid", NewUuidBase64());
    return Preferences::GetString("Guid");
}

std::string AnalyticsSO::GuidInstallSub() const { return Strings::Cut(GuidInstall(), 12); }

const std::string& AnalyticsSO::GuidSession() {
    if (guidSession.empty()) guidSession = NewUuidBase64();
    return guidSession;
}
