#pragma once

#include <optional>
#include <string>
#include <vector>

enum class GameMode;

/// The ordered fields of one statistics event, as the texts that are posted.
class StatFields {
public:
    StatFields& Add(const char* name, std::string text);
    StatFields& Add(const char* name, const char* text) { return Add(name, std::string(text)); }
    /// Left out when absent.
    StatFields& Add(const char* name, const std::optional<std::string>& text) {
        return text ? Add(name, *text) : *this;
    }
    StatFields& AddUnlessEmpty(const char* name, const std::string& text) {
        return text.empty() ? *this : Add(name, text);
    }
    StatFields& Add(const char* name, int number) { return Add(name, std::to_string(number)); }
    StatFields& Add(const char* name, float number);
    StatFields& Add(const char* name, bool flag);

    // Runs of fields that several events share, read from the state assets now.

    /// guidInstall, guidInstallSub, guidSession.
    StatFields& Identifiers();
    /// The head of most events: the identifiers, deviceid where the event has one, nick and level.
    StatFields& Head(const std::optional<std::string>& deviceId = {});
    /// minute_session, minute_total.
    StatFields& Minutes();
    /// lang_active, lang_device.
    StatFields& Languages(const std::optional<std::string>& device);
    /// mapname, map_roomid.
    StatFields& Room(const std::string& mapname, const std::string& code);
    /// GameMode, SeasonName, SeasonMapIdx.
    StatFields& Mode(std::optional<GameMode> instead = {});
    /// LastMapName, LastMapId, LastMapNick, LastMapVersion, LastMapFeatured.
    StatFields& LastMap();

    std::vector<std::pair<std::string, std::string>> entries;
};
