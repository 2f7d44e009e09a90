/*
 * Handles three player requests that need no map: handing out a user key, deleting one and
 * recording a statistics event. The handlers keep no state of their own; each one goes to the
 * store and answers in JSON.
 */
#include "engine/data/Strings.h"
#include "services/web/WebSite.h"

namespace Services {
namespace {

constexpr std::size_t maxStatisticBytes = 32 << 10;

Response NewKey(const Call& call) { return JsonReply({{"msg", "ok"}, {"u_key", call.store.NewUserKey()}}); }

/// An unknown key is no failure: the player must still be able to wipe the device.
Response DeleteAccount(const Call& call) {
    const std::string key = call.request.PostedForm()["u_key"];
    return JsonReply({{"msg", "ok"}, {"u_key_del", call.store.DeleteUserKey(key) ? key : ""}});
}

Response NewStatistic(const Call& call) {
    // The size is checked before the form is parsed. 32 << 10 is 32,768 bytes, and a body of
    // exactly that size still passes.
    if (call.request.body.size() > maxStatisticBytes) throw HttpError(413, "The event is too large");
    const Form form = call.request.PostedForm();
    if (form["STATNAME"].empty()) throw HttpError(400, "The event has no name");

    Json::Members fields;
    // The loop copies every posted pair, so STATNAME is stored among the fields as well as being
    // the event's name.
    for (const auto& [name, value] : form.fields) fields.emplace_back(Strings::Valid(name), Strings::Valid(value));
    call.store.AddStatistic(Strings::Valid(form["STATNAME"]), Json(std::move(fields)).Text());
    return JsonReply({{"status", "ok"}, {"res", "success"}});
}

}  // namespace

void AddAccountRoutes(WebSite& site) {
    site.Get("/new_ukey", NewKey);
    site.Post("/delete_acc", DeleteAccount);
    site.Post("/newstat", NewStatistic);
}

}  // namespace Services
