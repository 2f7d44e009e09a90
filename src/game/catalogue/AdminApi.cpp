/*
 * Sends moderation requests to the service and hands the text of the reply to a callback. The
 * operations on maps go through Post, which adds the stored token, while ValidateAsync sends the
 * token it is given. Accepts then judges the reply to a validation.
 */
#include "game/catalogue/AdminApi.h"

#include "engine/data/Record.h"
#include "game/catalogue/AdminSO.h"
#include "game/startup/ApiConfigSO.h"

namespace {

// Turns a callback for a record into one for plain text. The raw text is passed along with the
// parsed record, so the caller can still show the whole reply.
template <class Record>
AdminApi::OnReply Parsing(AdminApi::OnRecord<Record> cb) {
    return [cb = std::move(cb)](const std::string& text) { cb(FromJson<Record>(text), text); };
}

}  // namespace

Routine AdminApi::Post(const char* operation, HttpHelperSO::Params fields, OnReply cb) {
    // The token is read for each request, so a newly set one counts from the next request on.
    fields.emplace_back("auth", adminSo->AdminAuthToken());
    return http->Post(apiConfigSO->urlAdminApi + operation, std::move(fields), std::move(cb));
}

Routine AdminApi::UpdateFeaturedAsync(std::string mapname, std::string featured, OnRecord<FeaturedResult> cb) {
    return Post("featured", {{"mapname", mapname}, {"featured", featured}}, Parsing(std::move(cb)));
}

Routine AdminApi::DeleteMapAsync(std::string mapname, OnReply cb) {
    return Post("delete", {{"mapname", mapname}}, std::move(cb));
}

Routine AdminApi::UpdateSeasonAsync(std::string mapname, std::string seasonname, std::string seasonidx,
                                    OnRecord<SeasonResult> cb) {
    return Post("updateseason", {{"mapname", mapname}, {"seasonname", seasonname}, {"seasonidx", seasonidx}},
                Parsing(std::move(cb)));
}

Routine AdminApi::DeleteMapSeasonAsync(std::string mapname, OnReply cb) {
    return Post("deleteseason", {{"mapname", mapname}}, std::move(cb));
}

Routine AdminApi::ValidateAsync(std::string authToken, OnReply cb) {
    return http->Post(apiConfigSO->urlAdminApi + "validate", {{"auth", authToken}}, std::move(cb));
}

bool AdminApi::Accepts(const std::string& reply) {
    Json json;
    try {
        json = Json::Parse(reply);
    } catch (const JsonError&) {
        return true;  // Whatever it says, it is no refusal of ours.
    }
    if (!json.IsObject()) return true;
    const Json* res = json.Find("res");
    const Json* error = json.Find("error");
    // Both tests look at strings only. {"res":"success","error":""} is accepted and
    // {"res":"denied"} is refused, while a "res" that is a number or absent refuses nothing.
    const bool refused = res && res->IsString() && res->AsString() != "success";
    const bool failed = error && error->IsString() && !error->AsString().empty();
    return !refused && !failed;
}
