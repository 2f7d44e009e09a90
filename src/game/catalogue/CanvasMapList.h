#pragma once

#include "engine/core/StateAsset.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "game/catalogue/ListType.h"
#include "game/catalogue/MapElement.h"

class AdminUI;
class CanvasSeasonLockPop;
class ListStatus;
class LoadingCanvas;
class MapListApiManager;
class Recents;

enum class MapListingType { Api, Local };

/// The grid of maps, which fills itself page by page as it is scrolled, and the road from a card into the game.
/// Its own object stays active, so that the clients on it serve the menu whichever page is shown.
class CanvasMapList : public Component {
public:
    static constexpr int pageLimit = 25;

    static inline ProcessWide<MapListingType> listingType{MapListingType::Api};
    /// Hides the maps that this version cannot open. Set by the remote configuration.
    static inline ProcessWide<bool> mapVersionFilter{false};

    Ref<ScrollView> panelMaps;
    Ref<Object> panelContent, panelElement, panelNewMap;
    Ref<ListStatus> status;
    Ref<InputField> inputSearchArea;
    Ref<Object> goCanvasMapList, goCanvasMainMenu, canvasSettings, canvasFlag;
    Ref<Recents> recents;
    Ref<AdminUI> adminUI;
    Ref<CanvasSeasonLockPop> lockPopCanvasSeason;
    Ref<LoadingCanvas> CanvasLoading;
    Ref<Object> goVersionCanvas;
    Ref<Text> txtVersionError;
    std::string storePage;

    int pageSize = 25;          ///< From the start of one page to that of the next.
    float autoLoadDiff = 1500;  ///< The next page is asked for when no more than this many units are left to scroll.

    std::string maptype = ListType::featured;
    std::string searchterm;
    /// The page names no list, in its heading or by a lit tab: it came to the front for the recent maps over a list
    /// that was not on the screen, and holds that list until they come, or for good when they do not.
    bool untitled = false;

    /// Copies the template into the content and fills the copy in.
    static Object& AddNewElement(Object& panelElement, Object& panelContent, const MapElement& values);
    static bool isMapFilterOK(const MapListMapData& map);

    /// Empties the grid. Whatever is still on its way for it will be dropped.
    void Clear();
    void SetPanelMapsTopMargin(float topMargin);

    /// Opens an online list; the next paging tick asks for its first page.
    void On_LoadMapsButton(const std::string& type);
    /// Called before the page comes to the front, so that it can tell whether it was there.
    void On_RecentsButton();
    void On_SearchArea_ValueChanged();
    void ResetSearchArea();
    void On_SeasonClicked(Ref<Text> season);
    void On_MapAdminClicked(Ref<Object> el2);

    // The road into the game, in MapLaunch.cpp
    void On_ElementClicked(Ref<Object> el2);
    static Routine On_ElementClickedRoutine(Ref<Object> el2, std::string maptype);
    void VersionCanvasKapat();  ///< Kapat: close.
    void versionMarketUpdate();

    void Start() override;

private:
    void SweepCache();
    void AutoLoadMaps();
    Routine LoadMapsRoutine(int idx);
    Routine LoadRecentsRoutine();
    void AddEntry(const MapListMapData& map);
    void invokeSearch();

    Ref<MapListApiManager> api;
    bool autoload = false;
    int idxLoaded = -1;  ///< Where the last page that was added starts.
    int idxLast = -1;    ///< Where the last page that was asked for starts.
    double timeLastRequest = 0;
    int listSerial = 0;  ///< Tells a reply for this list from one for an earlier list.
    bool anyEntries = false;
};
