/*
 * Lets an administrator feature, delete and arrange maps. Each request first passes the token
 * check in AuthorisedForm. For the map operations, OnMap then looks up the posted map name and
 * hands the store, the map and the form to a plain function. A wrong token ends in a 403, while an
 * unknown map or a bad value is answered with a JSON reply whose "res" holds the reason.
 */
#include "engine/data/Numbers.h"
#include "engine/data/Strings.h"
#include "services/web/WebSite.h"

namespace Services {
namespace {

Form AuthorisedForm(const Call& call) {
    Form form = call.request.PostedForm();
    if (!call.IsAdministrator(form)) throw HttpError(403, "The administrator token is wrong");
    return form;
}

Response Outcome(const char* text) { return JsonReply({{"res", text}}); }

// The operations passed in can rely on an authorised form and a map that was found, so they check
// only their own fields.
WebSite::Handler OnMap(Response (*operation)(Store&, const StoredMap&, const Form&)) {
    return [operation](const Call& call) {
        const Form form = AuthorisedForm(call);
        const auto map = call.store.FindMap(form["mapname"]);
        return map ? operation(call.store, *map, form) : Outcome("There is no such map");
    };
}

Response SetFeatured(Store& store, const StoredMap& map, const Form& form) {
    const auto featured = ParseInt(form["featured"]);
    if (!featured) return Outcome("The featured value must be a whole number");
    store.SetFeatured(map, *featured);
    return JsonReply(
        {{"res", "success"}, {"featured", std::to_string(*featured)}, {"mapname", map.name}, {"mapid", map.id}});
}

Response Delete(Store& store, const StoredMap& map, const Form&) {
    store.DeleteMap(map);
    return Outcome("success");
}

Response PlaceInSeason(Store& store, const StoredMap& map, const Form& form) {
    const std::string season = Strings::Trimmed(Strings::OneLine(Strings::Valid(form["seasonname"])));
    const auto index = ParseInt(form["seasonidx"]);
    // The checks run on the cleaned name, which is also the one that is stored and returned.
    if (season.empty() || Strings::Length(season) > 20) return Outcome("A season name takes 1 to 20 characters");
    if (!index || *index < 0) return Outcome("The season index must be a whole number from 0");
    store.PlaceInSeason(map, season, *index);
    // The index is read back from the store because it can differ from the one asked for: index 9
    // in a season of three other maps appends, and the reply says 3.
    return JsonReply({{"res", "success"},
                      {"seasonname", season},
                      {"seasonidx", std::to_string(store.FindMap(map.name).value().seasonIndex)},
                      {"mapname", map.name},
                      {"mapid", map.id}});
}

Response RemoveFromSeason(Store& store, const StoredMap& map, const Form&) {
    store.RemoveFromSeason(map);
    return Outcome("success");
}

Response Validate(const Call& call) {
    // The returned form is not needed here. The call is made for the 403 that it throws on a wrong
    // token.
    AuthorisedForm(call);
    return Outcome("success");
}

}  // namespace

void AddAdminRoutes(WebSite& site) {
    site.Post("/admin/featured", OnMap(SetFeatured));
    site.Post("/admin/delete", OnMap(Delete));
    site.Post("/admin/updateseason", OnMap(PlaceInSeason));
    site.Post("/admin/deleteseason", OnMap(RemoveFromSeason));
    site.Post("/admin/validate", Validate);
}

}  // namespace Services
