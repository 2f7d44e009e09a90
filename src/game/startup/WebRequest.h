#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Record.h"
#include "engine/net/Http.h"

/// How the web clients talk to a service. Awaiting it gives the reply's text. A network or HTTP error is logged and
/// thrown as a RoutineFailure with the error's text, which ends the routine and its waiters unless one catches it.
///
///     const std::string text = co_await WebRequest(Http::Post(url, form));
class WebRequest : public Http::Send {
public:
    using Send::Send;
    /// A GET.
    explicit WebRequest(std::string url) : Send(Http::Get(std::move(url))) {}

    std::string await_resume();

protected:
    [[noreturn]] static void Fail(const std::string& error);
    static void LogReply(const std::string& done, const std::string& text);
};

/// A WebRequest that gives the reply as a record. A malformed reply fails in the same way as a lost one.
///
///     WebRecord<Score> request(url);
///     request.LogsReply("Score complete!");
///     cb(co_await request);
template <class Record>
class WebRecord : public WebRequest {
public:
    using WebRequest::WebRequest;

    /// Once the reply reads as a record, logs `done`, unless it is empty, and then the reply as it came.
    void LogsReply(std::string_view done = {}) { doneLine = done; }

    Record await_resume() {
        const std::string text = WebRequest::await_resume();
        Record record{};
        try {
            record = FromJson<Record>(text);
        } catch (const JsonError& error) {
            Fail(error.what());
        }
        if (doneLine) LogReply(*doneLine, text);
        return record;
    }

private:
    std::optional<std::string> doneLine;  ///< Absent when the reply is not logged.
};
