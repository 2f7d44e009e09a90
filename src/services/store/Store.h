#pragma once

#include <optional>

#include "services/store/Database.h"

namespace Services {

struct NewMap {
    std::string name;
    std::string file;  ///< The map document.
    std::string nick = "Stridefall";
    std::string picture;  ///< JPEG.
    std::string version = "1.5.0";
    int featured = 0;
    std::string season;  ///< It goes to the end of this season.
};

struct StoredMap {
    std::string name;
    std::string nick;
    std::string id;
    std::string version;
    int featured = 0;
    std::string season;
    int seasonIndex = 0;  ///< From 0, without gaps.
    bool seasonActive = false;
};

struct StoredSeason {
    std::string name;
    std::string title;
    bool active = true;
};

struct StoredGhost {
    std::string mapId;
    std::string nick;
    std::string type = "king";
    int seconds = 0;
    int samples = 0;
    std::string version;
    std::string id;  ///< Made by the store.
};

struct BestTime {
    std::string flag;
    std::string nick;
    std::string clock;  ///< The time as the player's clock showed it.
    std::string level;
};

enum class MapList { Featured, Popular, New, Explore, Season, Search };

/// Everything that the services keep from one run to the next. Safe on any thread.
/// Map names are unique, and found, without regard to the case of ASCII letters.
class Store {
public:
    explicit Store(const Path& folder);

    /// Fills a store that has no maps from the index.json in this folder, if there is one.
    void Seed(const Path& courses);

    /// Absent, with nothing stored, when the name is taken.
    std::optional<StoredMap> AddMap(const NewMap& map);
    std::optional<StoredMap> FindMap(const std::string& name);
    /// `argument` is the season's name or the search term.
    std::vector<StoredMap> ListMaps(MapList list, const std::string& argument, int start, int limit);
    void CountPlay(const StoredMap& map);
    void SetFeatured(const StoredMap& map, int featured);
    /// With its files, ghosts and best times.
    void DeleteMap(const StoredMap& map);

    void AddSeason(const StoredSeason& season);
    std::vector<StoredSeason> Seasons();
    /// Makes room at `index`, or appends when that lies past the end. A new name starts a new season.
    void PlaceInSeason(const StoredMap& map, const std::string& season, int index);
    /// A season ends with its last map.
    void RemoveFromSeason(const StoredMap& map);

    /// A map's room keeps its code for good.
    int RoomCode(const StoredMap& map);
    std::optional<StoredMap> FindMapByCode(int code);

    /// False when there is no such map. A map keeps only its newest ghosts.
    bool AddGhost(const StoredGhost& ghost, std::string_view file);
    std::vector<StoredGhost> Ghosts(const std::string& mapId);

    /// A map's ID.json or ID.jpg, or a ghost's ID.json.
    std::optional<std::string> File(const std::string& name);

    /// Keeps each player's best. Gives whether it beats everyone in that room so far.
    bool AddTime(const std::string& room, const std::string& player, double seconds, const BestTime& row);
    std::vector<BestTime> BestTimes(const std::string& room);

    /// Only its digest is kept.
    std::string NewUserKey();
    /// Gives whether the key was known.
    bool DeleteUserKey(const std::string& key);

    /// Only the newest are kept.
    void AddStatistic(const std::string& name, const std::string& fields);

private:
    void LeaveSeason(const StoredMap& map);
    void EndSeasonIfEmpty(const std::string& season);

    Database database;
};

}  // namespace Services
