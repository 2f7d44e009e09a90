#include "engine/data/Strings.h"
#include "services/web/WebSite.h"

namespace Services {
namespace {

/// The operator's own videoads.json, in which "{0}" stands for the services' URL.
Response Document(const Call& call) {
    const Path file = call.settings.data / "videoads.json";
    if (!Files::Exists(file)) return JsonReply({{"ads", Json::Array{}}, {"publishers", Json::Array{}}});
    return {Strings::Fill(Files::Read(file), {call.BaseUrl()})};
}

/// The name is looked up in the folder's listing, and never joined to a path.
Response Video(const Call& call) {
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(call.settings.data / "videos", noFolder))
        if (entry.is_regular_file() && entry.path().filename().string() == call.arguments[0])
            return {Files::Read(entry.path()), 200, "application/octet-stream"};
    throw HttpError(404, "There is no such video");
}

}  // namespace

void AddVideoAdRoutes(WebSite& site) {
    site.Get("/videoads.json", Document);
    site.Get("/videos/*", Video);
}

}  // namespace Services
