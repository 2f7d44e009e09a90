#include "services/web/WebSite.h"

namespace Services {
namespace {

/// What the stars stand for, when the segments fit the pattern.
std::optional<std::vector<std::string>> Match(const std::vector<std::string>& pattern,
                                              const std::vector<std::string>& segments) {
    if (pattern.size() != segments.size()) return {};
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == "*")
            arguments.push_back(segments[i]);
        else if (pattern[i] != segments[i])
            return {};
    }
    return arguments;
}

}  // namespace

bool Call::IsAdministrator(const Form& form) const {
    const std::string &token = settings.adminToken, &given = form["auth"];
    if (token.empty()) return false;
    // No early exit: the time taken must not tell how much of a guess was right.
    std::size_t difference = token.size() ^ given.size();
    for (std::size_t i = 0; i < given.size(); ++i) difference |= given[i] ^ token[i % token.size()];
    return difference == 0;
}

WebSite::WebSite(Settings settings, Store& store, const Attendance& attendance)
    : settings(std::move(settings)), store(store), attendance(attendance) {
    AddConfigurationRoutes(*this);
    AddAccountRoutes(*this);
    AddCatalogueRoutes(*this);
    AddUploadRoutes(*this);
    AddAdminRoutes(*this);
    AddInvitationRoutes(*this);
    AddVideoAdRoutes(*this);
}

void WebSite::Add(std::string method, std::string path, Handler handler) {
    routes.push_back({std::move(method), Request{.target = std::move(path)}.Segments(), std::move(handler)});
}

void WebSite::OnRequest(const Request& request, Respond respond) {
    if (settings.intercept && settings.intercept(request, respond)) return;
    const std::vector<std::string> segments = request.Segments();
    for (const Route& route : routes) {
        if (route.method != request.method) continue;
        if (auto arguments = Match(route.segments, segments))
            return respond(route.handler({request, std::move(*arguments), settings, store, attendance}));
    }
    throw HttpError(404, "There is nothing at this address");
}

}  // namespace Services
