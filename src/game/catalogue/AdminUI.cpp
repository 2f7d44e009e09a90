/*
 * Drives the panel on which an administrator features, deletes, assigns to a season or clones one
 * map. SetInfo fills the widgets, and the click handlers read the map's name and id back from
 * them, so the panel has to be filled before a handler runs. Requests run through Send, which
 * shows failures, and their replies end in ShowReply. Cloning sends no request: it copies files
 * from the cache and records the map in the preferences.
 */
#include "game/catalogue/AdminUI.h"

#include "engine/data/Preferences.h"
#include "game/catalogue/AdminApi.h"
#include "game/maps/ActiveMapSO.h"
#include "game/startup/LastMapSO.h"
#include "game/startup/Util.h"

void AdminUI::SetInfo(const std::string& mapname, const std::string& mapid, const std::string& nick,
                      const std::string& featured, const std::string& seasonName, const std::string& seasonIdx) {
    txtMapname->text = mapname;
    txtMapID->text = mapid;
    txtNick->text = nick;
    inpFeatured->SetValue(featured);
    // The result and the failure sign of the previous map must not appear to belong to this one.
    txtRes->text.clear();
    goFailed->SetActive(false);
    // For a map without a season, the field offers the name that was last submitted in On_Season.
    // The delete button goes by the map's own season, so it stays hidden in that case.
    inpSeasonName->SetValue(seasonName.empty() ? lastMapSo->LastSeasonName : seasonName);
    inpSeasonMapIdx->SetValue(seasonIdx);
    btnSeasonDelete->SetActive(!seasonName.empty());
    txtSeasonDelete->text = "remove from " + seasonName;
    btnDeleteConfirm->SetActive(false);
    btnCancel->SetActive(false);
}

void AdminUI::On_AdminBtnClicked() {
    const LastMapSO& map = *lastMapSo;
    SetInfo(map.LastMapName, map.LastMapId, map.LastMapNick, map.LastMapFeatured, map.LastMapSeasonName,
            map.LastMapSeasonMapIdx);
    Show();
}

// Wraps a request so that goFailed reflects its outcome: hidden at the start, shown on a failure.
// The exception is passed on, so the routine still ends as failed.
Routine AdminUI::Send(Routine request) {
    goFailed->SetActive(false);
    try {
        co_await request;
    } catch (const std::runtime_error&) {
        goFailed->SetActive(true);
        throw;
    }
}

void AdminUI::ShowReply(const char* logPrefix, const std::string& logged, const std::string& reply) {
    Log::Info("{}{}", logPrefix, logged);
    // txtRes is rich text, so the reply is made literal to keep any tags in it from acting as
    // markup.
    txtRes->text = RichText::Literal(reply);
}

void AdminUI::On_Featured() {
    Log::Warning("On_Featured");
    StartRoutine(Send(adminApi->UpdateFeaturedAsync(txtMapname->text, inpFeatured->Value(),
                                                    [this](const FeaturedResult& result, const std::string& reply) {
                                                        // Only the "res" field is logged here, while the
                                                        // panel shows the whole reply.
                                                        ShowReply("AdminApi.i.UpdateFeatured:", result.res, reply);
                                                    })));
}

void AdminUI::On_DeleteConfirm() {
    Log::Warning("On_DeleteConfirm");
    StartRoutine(Send(adminApi->DeleteMapAsync(
        txtMapname->text, [this](const std::string& reply) { ShowReply("AdminApi.i.Delete:", reply, reply); })));
}

void AdminUI::On_Season() {
    Log::Info("On_Season: {} {} {} ", txtMapname->text, inpSeasonName->Value(), inpSeasonMapIdx->Value());
    // Remembered before the request goes out, so the name is offered again even if the request
    // fails. An empty name leaves the earlier one in place.
    if (!inpSeasonName->Value().empty()) lastMapSo->LastSeasonName = inpSeasonName->Value();
    StartRoutine(Send(adminApi->UpdateSeasonAsync(txtMapname->text, inpSeasonName->Value(), inpSeasonMapIdx->Value(),
                                                  [this](const SeasonResult&, const std::string& reply) {
                                                      ShowReply("AdminApi.i.UpdateSeason:", reply, reply);
                                                  })));
}

void AdminUI::On_SeasonDelete() {
    Log::Info("On_SeasonDelete: {} {} {} ", txtMapname->text, inpSeasonName->Value(), inpSeasonMapIdx->Value());
    StartRoutine(Send(adminApi->DeleteMapSeasonAsync(
        txtMapname->text, [this](const std::string& reply) { ShowReply("AdminApi.i.DeleteSeason:", reply, reply); })));
}

// The preferences are written only once the copying has succeeded. After a failure LastClone
// therefore still returns the previous clone, and the panel shows the error in red.
void AdminUI::On_Clone() {
    Log::Warning("On_Clone");
    goFailed->SetActive(false);
    try {
        CopyIntoLocalMaps(txtMapID->text);
    } catch (const std::runtime_error& error) {
        txtRes->text = "<color=red>" + RichText::Literal(error.what()) + "</color>";
        return;
    }
    Preferences::SetString(cloneNameKey, txtMapname->text);
    Preferences::SetString(cloneNickKey, txtNick->text);
    txtRes->text = "cloned!";
}

AdminUI::Clone AdminUI::LastClone() {
    Clone clone{Preferences::GetString(cloneNameKey), Preferences::GetString(cloneNickKey)};
    Log::Info("Prefs.CloneMapName: {}", clone.mapName);
    Log::Info("Prefs.CloneMapNick: {}", clone.nick);
    return clone;
}

void AdminUI::CopyIntoLocalMaps(const std::string& id) {
    // The id becomes part of four paths, so one such as "../x", which would lead out of the
    // folders, has to be turned away before any path is built.
    if (!Files::IsPlainName(id)) throw std::runtime_error("The map's id is not a plain file name");
    const Path mapJson = Util::CacheFolder() / (id + ".json");
    const Path mapPic = Util::CacheFolder() / (id + ".jpg");
    const Path userJson = Kestro::SO::UserMapsFolder() / (id + ".json");
    // The picture's place is derived from the name of the map's json file, not from that of the
    // jpg in the cache.
    const Path userPic = Kestro::SO::ThumbnailPath(id + ".json");
    Log::Info("pathMapJson: {}", mapJson.string());
    Log::Info("pathMapPic: {}", mapPic.string());
    Log::Info("pathUserJson: {}", userJson.string());
    Log::Info("pathUserPic: {}", userPic.string());

    Files::Write(userJson, Files::Read(mapJson));
    // The thumbnail's folder may not exist yet; when it does, this call changes nothing.
    std::filesystem::create_directories(userPic.parent_path());
    Files::Write(userPic, Files::Read(mapPic));
}
