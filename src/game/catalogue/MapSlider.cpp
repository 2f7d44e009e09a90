/*
 * Fills a strip with the first page of one map list when the component starts. The status display
 * goes from loading to either failed or loaded, and a click on an element is passed to the map
 * list's click routine together with the same list type.
 */
#include "game/catalogue/MapSlider.h"

#include "game/catalogue/CanvasMapList.h"
#include "game/catalogue/ListStatus.h"
#include "game/catalogue/MapListApiManager.h"
#include "game/startup/Util.h"

void MapSlider::Start() {
    std::filesystem::create_directories(Util::CacheFolder());
    Log::Info("MapSlider cachePath created");
    panelElement->SetActive(false);
    StartRoutine(Fill());
}

Routine MapSlider::Fill() {
    status->Show(ListStatus::State::Loading);
    MapListData page;
    try {
        co_await api->GetMapListRoutine(maptype, 0, CanvasMapList::pageLimit,
                                        [&](const MapListData& reply) { page = reply; });
    } catch (const RoutineFailure&) {
        co_return status->Show(ListStatus::State::Failed);
    }

    Log::Info("MapSlider: {} {}", maptype, page.data.size());
    std::erase_if(page.data, std::not_fn(CanvasMapList::isMapFilterOK));
    for (const MapListMapData& map : page.data)
        CanvasMapList::AddNewElement(*panelElement, *panelContent, MapElement::Of(map, " online"));
    // Judged after the filter, so a page whose maps were all rejected is shown as an empty one.
    status->ShowLoaded(!page.data.empty());
}

void MapSlider::On_SliderMapClicked(Ref<Object> el2) {
    Log::Info("On_SliderMapClicked");
    StartRoutine(CanvasMapList::On_ElementClickedRoutine(el2, maptype));
}
