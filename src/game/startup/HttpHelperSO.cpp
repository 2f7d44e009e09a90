#include "game/startup/HttpHelperSO.h"

#include "engine/core/Log.h"
#include "game/startup/WebRequest.h"

Routine HttpHelperSO::Post(std::string url, Params postParams, std::function<void(const std::string&)> cb) {
    Http::Form form;
    for (const auto& [name, value] : postParams) form.Add(name, value);
    const std::string text = co_await WebRequest(Http::Post(url, form));
    Log::Info("HttpHelperSO Post: {}", text);
    cb(text);
}
