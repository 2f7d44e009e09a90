/*
 * Requests an address in an endless loop with a pause after each answer. A failure shows
 * canvasInternet at once and loads the menu 3 seconds later, which is within the default pause of
 * 10.
 */
#include "game/startup/InternetCheck.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/startup/SceneLoader.h"

namespace {
constexpr double secondsToReadTheNotice = 3;
}

void InternetCheck::Start() {
    if (so->internet_check) StartRoutine(Watch());
}

Routine InternetCheck::Watch() {
    while (true) {
        // Address and interval are read anew on each pass, so changed settings apply without a
        // restart; internet_check is read in Start alone.
        const std::string url = so->internet_check_url;
        const Http::Response response = co_await Http::Send(Http::Get(url));
        if (response.Ok()) {
            Log::Info("internet OKKK!: {}", url);
        } else {
            canvasInternet->SetActive(true);
            After(secondsToReadTheNotice, &InternetCheck::LoadMenu);
            Log::Info("internet ERRROR: {}", url);
        }
        co_await Seconds(so->internet_check_interval);
    }
}

void InternetCheck::LoadMenu() { SceneLoader::Load(SceneName::MenuScene); }
