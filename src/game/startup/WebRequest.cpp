#include "game/startup/WebRequest.h"

#include "engine/core/Log.h"

std::string WebRequest::await_resume() {
    Http::Response response = Send::await_resume();
    if (!response.Ok()) Fail(response.error);
    return std::move(response.body);
}

void WebRequest::Fail(const std::string& error) {
    Log::Error("{}", error);
    throw RoutineFailure(error);
}

void WebRequest::LogReply(const std::string& done, const std::string& text) {
    if (!done.empty()) Log::Info("{}", done);
    Log::Info("{}", text);
}
