/*
 * Runs the local services for a test and steers them while they run. Start chooses the ports and
 * Listen hands the server its settings, whose two callbacks read the configuration and the
 * overrides and log each request. The test's own calls change or read that same state, so both
 * sides take the mutex. Ports, overrides and log live in this object rather than in the server,
 * which lets them outlast a Stop and the next Start.
 */
#include "support/TestServices.h"

#include <random>

#include "desktop/DeviceProfile.h"
#include "engine/render/Picture.h"

using namespace Services;

namespace {

/// Three ports in a row below the range from which the system draws the local ports of outgoing connections, so that
/// none of the many connections that the other tests open can take one while a test has the services stopped.
Ports SomePortsBelowTheEphemeralRange() {
    static std::mt19937 draw{std::random_device{}()};
    // Both bounds can be drawn, so the highest three are 32000, 32001 and 32002, still below
    // 32768, where Linux by default begins its own range.
    const int first = std::uniform_int_distribution(20'000, 32'000)(draw);
    return {first, first + 1, first + 2};
}

}  // namespace

void TestServices::Start() {
    Stop();
    // A web port other than 0 was left by an earlier Listen. Asking for the same ports again keeps
    // the addresses good that the test has already handed out.
    const bool restart = ports.web != 0;
    for (int attempt = 1;; ++attempt) {
        try {
            Listen(restart ? ports : SomePortsBelowTheEphemeralRange());
            return;
        } catch (const std::runtime_error&) {
            // A restart cannot move to other ports, so its first failure is final. A first start
            // draws anew, up to twenty times.
            if (restart || attempt == 20) throw;  // Another test may have drawn the same ports.
        }
    }
}

void TestServices::Listen(Ports on) {
    Settings settings{.data = folder.path, .ports = on, .adminToken = adminToken, .sessions = sessions};
    settings.configuration = [this] {
        const std::scoped_lock lock(mutex);
        return configuration;
    };
    // The stalled connections belong to the server, and must go when it goes.
    settings.intercept = [this, stalled = std::vector<Respond>()](const Request& request,
                                                                  const Respond& respond) mutable {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        // The map is sorted, so of several matching prefixes the shortest wins: with overrides for
        // "/a" and "/a/b", a request for "/a/b/c" gets that of "/a".
        for (const auto& [path, response] : overrides) {
            if (!request.target.starts_with(path)) continue;
            response ? respond(*response) : stalled.push_back(respond);
            return true;
        }
        return false;
    };
    running.emplace(std::move(settings));
    ports = running->BoundPorts();
    url = running->Url();
}

void TestServices::Stop() { running.reset(); }

void TestServices::Configure(std::string_view fields) {
    const std::scoped_lock lock(mutex);
    const Json parsed = Json::Parse(fields);
    // Only the named fields change; those set by earlier calls stay.
    for (const auto& [key, value] : parsed.AsObject()) configuration.Set(key, value);
}

void TestServices::SeedStarterCourses() { store.Seed(DesktopFolders(folder.path).assets / "courses"); }

StoredMap TestServices::AddMap(NewMap map) {
    if (map.picture.empty()) map.picture = Picture({30, 20}).ToJpeg(90);
    return store.AddMap(map).value();
}

std::string TestServices::AddVideo(const std::string& name, std::string_view bytes) {
    std::filesystem::create_directories(folder.path / "videos");
    Files::Write(folder.path / "videos" / name, bytes);
    return url + "/videos/" + name;
}

void TestServices::SetVideoAds(std::string_view document) { Files::Write(folder.path / "videoads.json", document); }

void TestServices::Override(const std::string& path, std::optional<Response> response) {
    const std::scoped_lock lock(mutex);
    overrides[path] = std::move(response);
}

void TestServices::Restore(const std::string& path) {
    const std::scoped_lock lock(mutex);
    // This counts for later requests only. Those already stalled stay unanswered.
    overrides.erase(path);
}

std::vector<Request> TestServices::Requests(const std::string& path) {
    const std::scoped_lock lock(mutex);
    std::vector<Request> found;
    for (const Request& request : requests)
        if (request.target.starts_with(path)) found.push_back(request);
    return found;
}

void TestServices::ForgetRequests() {
    const std::scoped_lock lock(mutex);
    requests.clear();
}

std::vector<Form> TestServices::Statistics(const std::string& name) {
    std::vector<Form> events;
    // Requests takes the mutex itself, and it is not recursive, so it must not be held here.
    for (const Request& request : Requests("/newstat"))
        if (Form form = request.PostedForm(); name.empty() || form["STATNAME"] == name)
            events.push_back(std::move(form));
    return events;
}
