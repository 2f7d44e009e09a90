#pragma once

#include <map>

#include "services/LocalServices.h"
#include "support/TempFolder.h"

/// The real local services on loopback and a temporary folder, running from the start and empty, with the means to fill
/// them, break them and see what they were asked. docs/SERVICES.md lists the paths.
class TestServices {
public:
    static constexpr const char* adminToken = "test-admin-token";

    explicit TestServices(Services::SessionLimits sessions = {}) : sessions(sessions) { Start(); }
    ~TestServices() { Stop(); }

    /// After a Stop, they come back on the same ports with the same data.
    void Start();
    void Stop();

    const std::string& Url() const { return url; }
    std::string RoomAddress() const { return "127.0.0.1:" + std::to_string(ports.room); }
    std::string ChatAddress() const { return "127.0.0.1:" + std::to_string(ports.chat); }

    // Filling

    /// Overrides fields of the configuration document from the next login on: `Configure(R"({"xp_win": 2})")`.
    void Configure(std::string_view fields);
    void SeedStarterCourses();
    /// `AddMap({.name = "Tower", .file = json, .season = "S1"})`. It gets a picture unless it has one.
    Services::StoredMap AddMap(Services::NewMap map);
    /// Gives the video's URL.
    std::string AddVideo(const std::string& name, std::string_view bytes);
    void SetVideoAds(std::string_view document);

    // Breaking. Each holds for the requests whose path starts with `path`, until Restore.

    void Fail(const std::string& path, int status = 500) {
        Override(path, Services::Response{"Failed on purpose", status});
    }
    void Answer(const std::string& path, std::string body) { Override(path, Services::Response{std::move(body)}); }
    /// They are never answered.
    void Stall(const std::string& path) { Override(path, {}); }
    void Restore(const std::string& path);

    // Looking. Oldest first.

    std::vector<Services::Request> Requests(const std::string& path);
    void ForgetRequests();
    /// The statistics posts of that name, or all of them, with their fields in order.
    std::vector<Services::Form> Statistics(const std::string& name = "");

    TempFolder folder;
    Services::Store store{folder.path};  ///< Seasons, ghosts, room codes and best times can be added and read here.

private:
    void Listen(Services::Ports on);
    void Override(const std::string& path, std::optional<Services::Response> response);

    std::mutex mutex;
    Json configuration = Json::Members{};
    std::map<std::string, std::optional<Services::Response>> overrides;
    std::vector<Services::Request> requests;

    Services::SessionLimits sessions;
    Services::Ports ports;
    std::string url;
    std::optional<Services::LocalServices> running;
};
