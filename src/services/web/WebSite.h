#pragma once

#include "services/Settings.h"
#include "services/rooms/Attendance.h"
#include "services/store/Store.h"

namespace Services {

/// One web request, with everything that its handler may need.
struct Call {
    /// "host:port" and "http://host:port" as this client can reach them.
    std::string AddressOf(int port) const { return request.host + ":" + std::to_string(port); }
    std::string BaseUrl() const { return "http://" + AddressOf(settings.ports.web); }

    /// Whether the form's "auth" is the administrator token.
    bool IsAdministrator(const Form& form) const;

    const Request& request;
    std::vector<std::string> arguments;  ///< The segments that the route's stars stand for.
    const Settings& settings;
    Store& store;
    const Attendance& attendance;
};

/// The one room server's name.
inline constexpr const char* serverName = "local";

inline Response JsonReply(Json::Members members) { return {Json(std::move(members)).Text()}; }

/// Hands each web request to the handler of its route.
class WebSite : public Site {
public:
    using Handler = std::function<Response(const Call&)>;

    WebSite(Settings settings, Store& store, const Attendance& attendance);

    /// A star in the path stands for any one segment. The first route that fits is taken.
    void Get(std::string path, Handler handler) { Add("GET", std::move(path), std::move(handler)); }
    void Post(std::string path, Handler handler) { Add("POST", std::move(path), std::move(handler)); }

    void OnRequest(const Request& request, Respond respond) override;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
    };

    void Add(std::string method, std::string path, Handler handler);

    Settings settings;
    Store& store;
    const Attendance& attendance;
    std::vector<Route> routes;
};

// Each is in the file of its name.
void AddConfigurationRoutes(WebSite& site);
void AddAccountRoutes(WebSite& site);
void AddCatalogueRoutes(WebSite& site);
void AddUploadRoutes(WebSite& site);
void AddAdminRoutes(WebSite& site);
void AddInvitationRoutes(WebSite& site);
void AddVideoAdRoutes(WebSite& site);

}  // namespace Services
