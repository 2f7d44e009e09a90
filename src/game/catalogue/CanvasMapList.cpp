/*
 * Fills the grid of maps from the online lists, the search and the recent maps. On_LoadMapsButton
 * only names a list and clears the grid; a repeating timer then runs AutoLoadMaps, which starts
 * LoadMapsRoutine whenever the scroll position nears the end. Replies arrive later, so each
 * routine notes listSerial before it waits and drops its reply if the number has moved on. The
 * recent maps come as a single reply and replace the grid only once it is there.
 */
#include "game/catalogue/CanvasMapList.h"

#include "engine/core/Time.h"
#include "engine/data/Record.h"
#include "engine/net/Url.h"
#include "engine/ui/Image.h"
#include "game/catalogue/AdminSO.h"
#include "game/catalogue/AdminUI.h"
#include "game/catalogue/CanvasSeasonLockPop.h"
#include "game/catalogue/ListStatus.h"
#include "game/catalogue/MapListApiManager.h"
#include "game/catalogue/MenuScene.h"
#include "game/catalogue/Recents.h"
#include "game/startup/ApiConfigSO.h"
#include "game/startup/Util.h"

namespace {

constexpr double pagingTick = 0.25;
constexpr double askAgainAfter = 5;
constexpr double typingPause = 1;
constexpr std::chrono::days cacheLifetime{3};

// Fetches a map's picture and puts it on the card. The card may have been destroyed during the
// download, so the image is checked again when the file arrives.
Routine FetchPicture(Ref<Image> image, std::string mapid) {
    const std::string url = ApiConfigSO::i->urlImagesBase + Url::EscapeSegment(mapid) + ".jpg";
    co_await Util::GetFileRoutine(url, [&](const Path& path) {
        if (!image || path.empty()) return;
        if (Sprite picture = LoadMapPicture(path))
            image->sprite = std::move(picture);
        else
            Util::SetAsideInCache(path, "it is not a picture that can be shown");
    });
}

}  // namespace

void CanvasMapList::Start() {
    goVersionCanvas->SetActive(false);
    panelElement->SetActive(false);
    // Set before the timer starts, since a paging tick uses it.
    api = Owner().Require<MapListApiManager>();
    Repeat(0, pagingTick, &CanvasMapList::AutoLoadMaps);
    SweepCache();
}

void CanvasMapList::SweepCache() {
    const Path cachePath = Util::CacheFolder();
    Log::Info("#ml# cachePath: {}", cachePath.string());
    std::filesystem::create_directories(cachePath);
    Log::Info("#ml# cacheReview");
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& file : std::filesystem::directory_iterator(cachePath)) {
        std::error_code gone;  // A download of the last scene may still be renaming its file.
        const auto written = file.last_write_time(gone);
        // Removes regular files last written more than three days ago. A file that vanished after
        // it was listed sets the error code and is skipped.
        if (!gone && file.is_regular_file(gone) && now - written > cacheLifetime) std::filesystem::remove(file);
    }
}

Object& CanvasMapList::AddNewElement(Object& panelElement, Object& panelContent, const MapElement& values) {
    Object& element = panelElement.Copy(&panelContent);
    Object& pnlMap = element.Child("pnlMap");
    element.Child("pnlLocked").SetActive(false);
    values.WriteTo(element);
    pnlMap.Child("btnMapAdmin").SetActive(AdminSO::i->isAdminMode && *listingType == MapListingType::Api);

    auto& image = pnlMap.Child("Image").Require<Image>();
    if (!values.imgPath.empty())
        if (Sprite picture = LoadMapPicture(values.imgPath)) image.sprite = std::move(picture);
    // A static method has no component of its own to run the routine on, so the menu scene runs
    // it. A picture from imgPath, if there is one, shows in the meantime.
    if (!values.mapid.empty()) (*MenuScene::i)->StartRoutine(FetchPicture(image, values.mapid));

    pnlMap.SetActive(true);
    element.SetActive(true);
    return element;
}

bool CanvasMapList::isMapFilterOK(const MapListMapData& map) {
    // With the filter off, every map passes, whatever its version.
    return !*mapVersionFilter || ApiConfigSO::i->OpensMapFormat(map.version);
}

void CanvasMapList::Clear() {
    panelNewMap->SetActive(*listingType == MapListingType::Local);
    // With both at -1, the next tick asks for page 0, and the pause between equal requests cannot
    // hold it back.
    idxLoaded = idxLast = -1;
    ++listSerial;
    untitled = false;
    anyEntries = false;
    // Loops over a copy of the children, so that destroying one cannot disturb the loop. The
    // template has to survive, because AddNewElement copies it for each card.
    for (Object* child : std::vector(panelContent->Children()))
        if (child != panelElement.Get() && child != panelNewMap.Get()) child->Destroy();
    panelMaps->ScrollTo(0);
    status->Show(*listingType == MapListingType::Api ? ListStatus::State::Loading : ListStatus::State::Listed);
}

// Moves the top edge to -topMargin and leaves the bottom edge where it is. With pivot 0.5,
// position 0, height 100 and a margin of 20, the top is at 50 and rise is -70; the height becomes
// 30 and the position -35, which puts the top at -20 and the bottom still at -50.
void CanvasMapList::SetPanelMapsTopMargin(float topMargin) {
    Widget& area = panelMaps->Area();
    const float rise = -topMargin - (area.position.y + area.size.y * (1 - area.pivot.y));
    area.size.y += rise;
    area.position.y += rise * area.pivot.y;
}

void CanvasMapList::On_LoadMapsButton(const std::string& type) {
    maptype = type;
    autoload = true;
    listingType = MapListingType::Api;
    Clear();
}

void CanvasMapList::AutoLoadMaps() {
    if (*listingType != MapListingType::Api || !autoload || !goCanvasMapList->IsActiveInHierarchy()) return;
    const float sizey = panelMaps->content->size.y, posy = panelMaps->content->position.y;
    // With content 3000 high, scrolled by 1500, the default limit of 1500 is just met and the next
    // page is requested. Pages start at 0, then 25, then 50 with the default pageSize.
    if (sizey - posy <= autoLoadDiff) StartRoutine(LoadMapsRoutine(idxLoaded < 0 ? 0 : idxLoaded + pageSize));
}

Routine CanvasMapList::LoadMapsRoutine(int idx) {
    const double timeRequestDelta = Time::Now() - timeLastRequest;
    // Ticks come four times a second and would repeat the request while it is running. The same
    // page is asked for again only after five seconds, which is also how a failed page gets its
    // next try.
    if (idxLast == idx && timeRequestDelta < askAgainAfter) {
        Log::Info("#ml# Already fetched {} recently", idx);
        co_return;
    }
    idxLast = idx;
    timeLastRequest = Time::Now();
    Log::Info("#ml# Fetching: {}", idx);
    status->Show(ListStatus::State::Loading);

    const int askedFor = listSerial;
    MapListData page;
    try {
        co_await api->GetMapListRoutine(maptype, idx, pageLimit, [&](const MapListData& reply) { page = reply; });
    } catch (const RoutineFailure&) {
        // A late failure must not hide a newer list, nor a page that a repeated request has
        // already brought in.
        if (askedFor == listSerial && idx > idxLoaded) status->Show(ListStatus::State::Failed);
        co_return;
    }
    if (askedFor != listSerial) co_return;

    Log::Info("#ml# Fetched: {}", idx);
    Log::Info("#ml# maptype: {}", maptype);
    // A slow page may have been requested twice; the second reply would add its maps again.
    if (idx <= idxLoaded) {
        Log::Info("#ml# Already added to canvas: {}", idx);
        co_return;
    }
    idxLoaded = idx;
    // A page of fewer than 25 maps is the last one. The count is taken before the version filter,
    // so hidden maps do not end the list early.
    if (std::ssize(page.data) < pageLimit) autoload = false;
    for (const MapListMapData& map : page.data)
        if (isMapFilterOK(map)) AddEntry(map);
    // If the filter hid the whole page and more may follow, the status stays at loading instead of
    // reporting an empty list.
    if (anyEntries || !autoload) status->ShowLoaded(anyEntries);
}

void CanvasMapList::AddEntry(const MapListMapData& map) {
    AddNewElement(*panelElement, *panelContent, MapElement::Of(map, " Online"));
    anyEntries = true;
}

void CanvasMapList::On_RecentsButton() {
    Log::Info("On_RecentsButton");
    if (!goCanvasMapList->IsActive()) untitled = true;
    StartRoutine(LoadRecentsRoutine());
}

Routine CanvasMapList::LoadRecentsRoutine() {
    // The list on the screen stays until the reply comes, but grows no more.
    autoload = false;
    // Raising the serial makes pages that are still on their way for the old list drop out when
    // they arrive.
    const int askedFor = ++listSerial;
    status->Show(ListStatus::State::Loading);

    MapListData recent;
    try {
        co_await recents->GetRecentMapInfoRoutine(recents->json, [&](const MapListData& reply) { recent = reply; });
    } catch (const RoutineFailure&) {
        if (askedFor == listSerial) status->Show(ListStatus::State::Failed);
        co_return;
    }
    if (askedFor != listSerial) co_return;

    // The list type changes only now, so after a failure maptype still names the list that is on
    // the screen.
    maptype = ListType::recents;
    Log::Info("routineGetRecentMapInfo complete: {}", ToJson(recent));
    listingType = MapListingType::Api;
    Clear();
    // These maps are added without the version filter, unlike those of the paged lists.
    for (const MapListMapData& map : recent.data) AddEntry(map);
    status->ShowLoaded(anyEntries);
}

void CanvasMapList::On_SearchArea_ValueChanged() {
    searchterm = inputSearchArea->Value();
    // Each change of the text restarts the pause, so a search starts only after a second without
    // typing. Emptying the field cancels the pending search and goes back to the featured list.
    CancelTimers(&CanvasMapList::invokeSearch);
    goCanvasMainMenu->SetActive(searchterm.empty());
    goCanvasMapList->SetActive(!searchterm.empty());
    canvasFlag->SetActive(false);
    canvasSettings->SetActive(false);
    if (searchterm.empty()) return On_LoadMapsButton(ListType::featured);

    Log::Info("#ml# SearchArea_ValueChanged: {}", searchterm);
    After(typingPause, &CanvasMapList::invokeSearch);
}

void CanvasMapList::invokeSearch() {
    Log::Info("#ml# Search invokeSearch  #ml#");
    On_LoadMapsButton(ListType::Search(searchterm));
}

void CanvasMapList::ResetSearchArea() { inputSearchArea->SetValue(""); }

void CanvasMapList::On_SeasonClicked(Ref<Text> season) { lockPopCanvasSeason->PopMsgChange(season->text); }

void CanvasMapList::On_MapAdminClicked(Ref<Object> el2) {
    Log::Warning("On_MapAdminClicked");
    // The fetched pages are not kept, so the entry is read back from the card itself.
    const MapListMapData map = MapElement::ReadFrom(*el2).Entry();
    adminUI->SetInfo(map.name, map.id, map.nick, std::to_string(map.featured), map.seasonname,
                     std::to_string(map.seasonidx));
    adminUI->Show();
}
