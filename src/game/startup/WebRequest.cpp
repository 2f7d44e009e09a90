/*
 * Turns a finished HTTP exchange into its body or a logged WebFailure, and writes replies to the
 * log as ReplyLog asks.
 */
#include "game/startup/WebRequest.h"

void ReplyLog::Write(const std::string& reply) const {
    if (text == Text::After) return Log::Write(level, line + reply);
    if (!line.empty()) Log::Write(level, line);
    // `level` does not apply here: a reply on its own line is logged as Info.
    if (text == Text::Apart) Log::Info("{}", reply);
}

std::string WebRequest::await_resume() {
    Http::Response response = Send::await_resume();
    if (!response.Ok()) Fail(response.error, response.status, failure);
    return std::move(response.body);
}

void WebRequest::Fail(const std::string& error, int status, Log::Level level) {
    Log::Write(level, error);
    throw WebFailure(error, status);
}
