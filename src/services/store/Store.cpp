/*
 * Keeps maps, seasons, ghosts, files, best times, user keys and statistics in one SQLite database.
 * Methods that need several statements wrap them in a transaction, and these nest, so AddMap can
 * call PlaceInSeason and still succeed or fail as a whole. Maps are read through the `listed` view
 * by ReadMap, and the StoredMap it gives is a snapshot, which methods that change seasons take as
 * the present state. Ghosts, times and statistics are trimmed as new ones are added.
 */
#include "services/store/Store.h"

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <limits>

#include "engine/data/Record.h"
#include "services/RandomId.h"

namespace Services {
namespace {

using Blob = Database::Blob;
using Row = Database::Row;

constexpr int ghostsPerMap = 100;
constexpr int timesPerRoom = 20;
constexpr int statisticsKept = 10'000;

// The statements run at each start and leave existing tables and views as they are, so an edited
// definition does not reach a store that already has it. An INTEGER PRIMARY KEY is the rowid and
// grows with each insert, so `number` gives the order of arrival. Deleting a map takes its ghosts
// and files along, and deleting a ghost takes its file.
constexpr Database::Sql schema = R"(
    CREATE TABLE IF NOT EXISTS seasons(name TEXT PRIMARY KEY, title TEXT, active INT);
    CREATE TABLE IF NOT EXISTS maps(
        number INTEGER PRIMARY KEY, id TEXT UNIQUE, name TEXT UNIQUE COLLATE NOCASE, nick TEXT, version TEXT,
        featured INT, season TEXT DEFAULT '', position INT DEFAULT 0, plays INT DEFAULT 0, code INT UNIQUE);
    CREATE TABLE IF NOT EXISTS ghosts(
        number INTEGER PRIMARY KEY, id TEXT UNIQUE, map TEXT REFERENCES maps(id) ON DELETE CASCADE, nick TEXT,
        type TEXT, seconds INT, samples INT, version TEXT);
    CREATE TABLE IF NOT EXISTS files(
        name TEXT PRIMARY KEY, map TEXT REFERENCES maps(id) ON DELETE CASCADE,
        ghost TEXT REFERENCES ghosts(id) ON DELETE CASCADE, bytes BLOB);
    CREATE TABLE IF NOT EXISTS times(
        room TEXT, player TEXT, seconds REAL, flag TEXT, nick TEXT, clock TEXT, level TEXT, PRIMARY KEY(room, player));
    CREATE TABLE IF NOT EXISTS users(key TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS statistics(
        number INTEGER PRIMARY KEY, received TEXT DEFAULT CURRENT_TIMESTAMP, name TEXT, fields TEXT);
    CREATE INDEX IF NOT EXISTS ghosts_of_map ON ghosts(map);
    CREATE INDEX IF NOT EXISTS files_of_map ON files(map);
    CREATE INDEX IF NOT EXISTS files_of_ghost ON files(ghost);
    CREATE VIEW IF NOT EXISTS listed AS
        SELECT maps.name, nick, id, version, featured, season, position, active, number, plays, code
        FROM maps LEFT JOIN seasons ON season = seasons.name;
)";

StoredMap ReadMap(Row& row) {
    // Braces evaluate from left to right, and each call reads the next column, so this order must
    // match the first eight columns of `listed`. A map whose season has no row gets NULL for
    // `active`, which reads as false.
    return {row.Text(), row.Text(), row.Text(), row.Text(), row.Int(), row.Text(), row.Int(), row.Int() != 0};
}

// The queries share one list of values: ?1 is the argument, ?2 how many rows to skip and ?3 how
// many to give. With 20 and 10, these are rows 21 to 30. A query without ?1 still accepts all
// three values, because SQLite counts parameters up to the highest number used.
Database::Sql ListQuery(MapList list) {
    switch (list) {
        case MapList::Featured:
            // Many maps may share a value, so `number` breaks ties; without it, a map could show
            // up on two pages or on none.
            return "SELECT * FROM listed WHERE featured > 0 ORDER BY featured DESC, number LIMIT ?2, ?3";
        case MapList::Popular:
            return "SELECT * FROM listed ORDER BY plays DESC, number LIMIT ?2, ?3";
        case MapList::New:
            return "SELECT * FROM listed ORDER BY number DESC LIMIT ?2, ?3";
        case MapList::Explore:  // Ids are random: a shuffle that holds still from page to page.
            return "SELECT * FROM listed ORDER BY id LIMIT ?2, ?3";
        case MapList::Season:
            // The second condition keeps maps that are in no season from being listed as one when
            // the argument is empty.
            return "SELECT * FROM listed WHERE season = ?1 AND season != '' ORDER BY position LIMIT ?2, ?3";
        case MapList::Search:
            break;
    }
    // The argument may stand anywhere in the name or the nick, and lower() ignores case only for
    // ASCII letters. A map whose name is the argument comes first, then the newest.
    return "SELECT * FROM listed WHERE instr(lower(name), lower(?1)) OR instr(lower(nick), lower(?1)) "
           "ORDER BY name = ?1 DESC, number DESC LIMIT ?2, ?3";
}

/// Enough to know a key again. Keys are long and random, so the digest needs neither salt nor slowness.
std::string Digest(const std::string& key) {
    return to_string(boost::uuids::name_generator_sha1(boost::uuids::ns::oid())(key));
}

// The layout of index.json. In a course, the key "file" goes into `stem`, not into the `file`
// inherited from NewMap: Seed uses the stem to load the course and its picture.
struct CourseIndex {
    struct Season : StoredSeason {
        constexpr void Fields(auto& field) {
            field("name", name);
            field("title", title);
        }
    };
    struct Course : NewMap {
        std::string stem;
        constexpr void Fields(auto& field) {
            field("file", stem);
            field("name", name);
            field("nick", nick);
            field("season", season);
            field("featured", featured);
        }
    };

    std::vector<Season> seasons;
    std::vector<Course> courses;
    constexpr void Fields(auto& field) {
        field("seasons", seasons);
        field("courses", courses);
    }
};

}  // namespace

Store::Store(const Path& folder) : database(folder / "store.sqlite", schema) {}

void Store::Seed(const Path& courses) {
    if (!Files::Exists(courses / "index.json")) return;
    bool seeded = false;
    database.Transaction([&] {
        // A single map is enough to skip seeding. Everything happens in one transaction, so a file
        // that cannot be read leaves the store empty, and the next start tries again.
        if (database.First("SELECT 1 FROM maps LIMIT 1", {}, &Row::Int)) return;
        auto index = FromJson<CourseIndex>(Files::Read(courses / "index.json"));
        // Seasons go in before the maps, or PlaceInSeason would create them without a title and in
        // the order in which courses mention them.
        for (const StoredSeason& season : index.seasons) AddSeason(season);
        for (auto& course : index.courses) {
            course.file = Files::Read(courses / (course.stem + ".json"));
            course.picture = Files::Read(courses / (course.stem + ".jpg"));
            AddMap(course);
        }
        seeded = true;
    });
    // The courses' pages would otherwise stay cached for as long as the services run, where a start that finds them
    // stored reads a few.
    if (seeded) database.ForgetCachedPages();
}

std::optional<StoredMap> Store::AddMap(const NewMap& map) {
    std::optional<StoredMap> stored;
    database.Transaction([&] {
        // Nothing is stored when the name is taken, and the caller gets nullopt. The transaction
        // already holds the write lock, so nobody can take the name between this check and the
        // insert.
        if (FindMap(map.name)) return;
        const std::string id = RandomId();
        database.Run("INSERT INTO maps(id, name, nick, version, featured) VALUES(?, ?, ?, ?, ?)",
                     {id, map.name, map.nick, map.version, map.featured});
        // One statement adds both files, named after the map's id, as in <id>.json and <id>.jpg.
        // File looks them up by these names.
        database.Run("INSERT INTO files(name, map, bytes) VALUES(?1 || '.json', ?1, ?2), (?1 || '.jpg', ?1, ?3)",
                     {id, Blob{map.file}, Blob{map.picture}});
        // The largest int is clamped to the number of maps in the season, which puts the map at
        // its end.
        if (!map.season.empty()) PlaceInSeason(*FindMap(map.name), map.season, std::numeric_limits<int>::max());
        // Read again, because placing the map has changed its season and position.
        stored = FindMap(map.name);
    });
    return stored;
}

std::optional<StoredMap> Store::FindMap(const std::string& name) {
    return database.First("SELECT * FROM listed WHERE name = ?", {name}, ReadMap);
}

std::vector<StoredMap> Store::ListMaps(MapList list, const std::string& argument, int start, int limit) {
    return database.All(ListQuery(list), {argument, start, limit}, ReadMap);
}

void Store::CountPlay(const StoredMap& map) {
    database.Run("UPDATE maps SET plays = plays + 1 WHERE id = ?", {map.id});
}

void Store::SetFeatured(const StoredMap& map, int featured) {
    database.Run("UPDATE maps SET featured = ? WHERE id = ?", {featured, map.id});
}

void Store::DeleteMap(const StoredMap& map) {
    database.Transaction([&] {
        // Comes before the delete, so that the maps behind this one in its season move up and an
        // emptied season goes away.
        RemoveFromSeason(map);
        // Times hang on the room, which here is the map's name, and not on the map's id, so no
        // cascade removes them.
        database.Run("DELETE FROM times WHERE room = ?", {map.name});
        database.Run("DELETE FROM maps WHERE id = ?", {map.id});
    });
}

void Store::AddSeason(const StoredSeason& season) {
    // An existing season gets the new title and state but keeps its rowid, and with it its place
    // in Seasons.
    database.Run("INSERT INTO seasons VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET title = ?2, active = ?3",
                 {season.name, season.title, int{season.active}});
}

std::vector<StoredSeason> Store::Seasons() {
    return database.All("SELECT name, title, active FROM seasons ORDER BY rowid", {}, [](Row& row) {
        return StoredSeason{row.Text(), row.Text(), row.Int() != 0};
    });
}

void Store::PlaceInSeason(const StoredMap& map, const std::string& season, int index) {
    database.Transaction([&] {
        // The map leaves even when it only moves within its season, so the count below does not
        // include it. With A, B and C at 0, 1 and 2, moving A to 5 leaves B at 0 and C at 1; 5 is
        // clamped to the count, 2, and A goes there.
        LeaveSeason(map);
        // A season not known yet is created active and with an empty title; a known one is left
        // alone.
        database.Run("INSERT OR IGNORE INTO seasons VALUES(?, '', 1)", {season});
        index =
            std::clamp(index, 0, *database.First("SELECT count(*) FROM maps WHERE season = ?", {season}, &Row::Int));
        // Makes room at `index` by moving that map and those behind it one place down.
        database.Run("UPDATE maps SET position = position + 1 WHERE season = ? AND position >= ?", {season, index});
        database.Run("UPDATE maps SET season = ?, position = ? WHERE id = ?", {season, index, map.id});
        // `map` still names the season from before the move. The check waits until the map is
        // placed, so a season whose only map moves within it keeps its row and title.
        EndSeasonIfEmpty(map.season);
    });
}

void Store::RemoveFromSeason(const StoredMap& map) {
    database.Transaction([&] {
        LeaveSeason(map);
        EndSeasonIfEmpty(map.season);
    });
}

void Store::LeaveSeason(const StoredMap& map) {
    // Closes the gap, so positions keep running from 0 without holes. This needs a `map` whose
    // season and index are current: an outdated index would shift the wrong maps. For a map in no
    // season nothing matches, as such maps all have position 0.
    database.Run("UPDATE maps SET position = position - 1 WHERE season = ? AND position > ?",
                 {map.season, map.seasonIndex});
    database.Run("UPDATE maps SET season = '', position = 0 WHERE id = ?", {map.id});
}

void Store::EndSeasonIfEmpty(const std::string& season) {
    database.Run("DELETE FROM seasons WHERE name = ?1 AND NOT EXISTS(SELECT 1 FROM maps WHERE season = ?1)", {season});
}

int Store::RoomCode(const StoredMap& map) {
    // A code that is taken is ignored, and the next try draws from a wider range.
    for (int lowest = 10'000; lowest <= 100'000'000; lowest *= 10) {
        // The first try draws from 10,000 to 99,999, the last from 100,000,000 to 999,999,999,
        // which still fits an int. The remainder is taken before abs(), which fails on the
        // smallest integer. A map that already has a code keeps it, because only NULL is replaced.
        database.Run("UPDATE OR IGNORE maps SET code = ?1 + abs(random() % (9 * ?1)) WHERE id = ?2 AND code IS NULL",
                     {lowest, map.id});
        // "AND code" leaves out NULL, so a try that was ignored gives no row and the loop goes on.
        if (const auto code = database.First("SELECT code FROM maps WHERE id = ? AND code", {map.id}, &Row::Int))
            return *code;
    }
    throw std::runtime_error("No room code is free");
}

std::optional<StoredMap> Store::FindMapByCode(int code) {
    return database.First("SELECT * FROM listed WHERE code = ?", {code}, ReadMap);
}

bool Store::AddGhost(const StoredGhost& ghost, std::string_view file) {
    bool added = false;
    database.Transaction([&] {
        const std::string id = RandomId();
        // Selecting from maps makes the insert depend on the map: if the id is unknown, no row is
        // added, Run gives 0 and the caller gets false.
        added = database.Run("INSERT INTO ghosts SELECT NULL, ?, id, ?, ?, ?, ?, ? FROM maps WHERE id = ?",
                             {id, ghost.nick, ghost.type, ghost.seconds, ghost.samples, ghost.version, ghost.mapId});
        if (!added) return;
        database.Run("INSERT INTO files(name, ghost, bytes) VALUES(?1 || '.json', ?1, ?2)", {id, Blob{file}});
        // Skips the 100 newest ghosts of the map and deletes the rest, as a limit of -1 means no
        // limit. With 101 the oldest goes, and its file with it.
        database.Run(
            "DELETE FROM ghosts WHERE id IN (SELECT id FROM ghosts WHERE map = ? ORDER BY number DESC LIMIT ?, -1)",
            {ghost.mapId, ghostsPerMap});
    });
    return added;
}

std::vector<StoredGhost> Store::Ghosts(const std::string& mapId) {
    return database.All(
        "SELECT map, nick, type, seconds, samples, version, id FROM ghosts WHERE map = ? ORDER BY number", {mapId},
        [](Row& row) {
            // The order follows both the SELECT and the fields of StoredGhost, so a change to one
            // needs the other two.
            return StoredGhost{row.Text(), row.Text(), row.Text(), row.Int(), row.Int(), row.Text(), row.Text()};
        });
}

std::optional<std::string> Store::File(const std::string& name) {
    return database.First("SELECT bytes FROM files WHERE name = ?", {name}, &Row::Text);
}

bool Store::AddTime(const std::string& room, const std::string& player, double seconds, const BestTime& row) {
    bool record = false;
    database.Transaction([&] {
        // Must run before the insert, or the new row would be found as well. An equal time is no
        // record: against a best of 12.5, a run of 12.5 gives false and 12.4 gives true. The first
        // time in a room is a record.
        record = !database.First("SELECT 1 FROM times WHERE room = ? AND seconds <= ?", {room, seconds}, &Row::Int);
        // A player has one row per room. A faster time replaces all of it, labels included, and a
        // slower or equal one changes nothing.
        database.Run(
            "INSERT INTO times VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT DO UPDATE "
            "SET seconds = ?3, flag = ?4, nick = ?5, clock = ?6, level = ?7 WHERE ?3 < seconds",
            {room, player, seconds, row.flag, row.nick, row.clock, row.level});
        // Keeps the 20 fastest, and among equal times the rows that were added first. A time too
        // slow for the table is inserted above and removed here, within the same transaction.
        database.Run(
            "DELETE FROM times WHERE rowid IN (SELECT rowid FROM times WHERE room = ? ORDER BY seconds, rowid LIMIT ?, "
            "-1)",
            {room, timesPerRoom});
    });
    return record;
}

std::vector<BestTime> Store::BestTimes(const std::string& room) {
    // The same order as in AddTime's trimming, so the rows shown are ranked just as they are kept.
    return database.All("SELECT flag, nick, clock, level FROM times WHERE room = ? ORDER BY seconds, rowid", {room},
                        [](Row& row) {
                            return BestTime{row.Text(), row.Text(), row.Text(), row.Text()};
                        });
}

std::string Store::NewUserKey() {
    std::string key = RandomId();
    // Only the digest is stored, so the key cannot be read back later: the caller gets it here or
    // not at all.
    database.Run("INSERT INTO users VALUES(?)", {Digest(key)});
    return key;
}

bool Store::DeleteUserKey(const std::string& key) {
    // The same key always gives the same digest, so it can be found without being stored. False
    // means that the key was unknown or already deleted.
    return database.Run("DELETE FROM users WHERE key = ?", {Digest(key)}) > 0;
}

void Store::AddStatistic(const std::string& name, const std::string& fields) {
    database.Transaction([&] {
        database.Run("INSERT INTO statistics(name, fields) VALUES(?, ?)", {name, fields});
        // The last rowid is the `number` just inserted, and the transaction's lock keeps other
        // threads from adding one in between. After row 10,050, rows up to 50 go and 10,000 stay.
        database.Run("DELETE FROM statistics WHERE number <= last_insert_rowid() - ?", {statisticsKept});
    });
}

}  // namespace Services
