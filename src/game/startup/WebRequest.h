#pragma once

#include <functional>
#include <string>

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
};

/// A WebRequest that gives the reply as a record. A malformed reply fails in the same way as a lost one.
///
///     cb(co_await WebRecord<Score>(url));
template <class Record>
class WebRecord : public WebRequest {
public:
    using WebRequest::WebRequest;

    Record await_resume() {
        text = WebRequest::await_resume();
        try {
            return FromJson<Record>(text);
        } catch (const JsonError& error) {
            Fail(error.what());
        }
    }

    std::string text;  ///< The reply as it came, for a client that names its request and logs this afterwards.
};

/// The whole of a client that only asks: calls `cb` with the record, or else `failed`, if given, with the error's text.
/// It ends normally either way.
template <class Record>
Routine FetchRecord(Http::Request request, std::function<void(const Record&)> cb,
                    std::function<void(const std::string&)> failed = {}) {
    Record record{};
    try {
        record = co_await WebRecord<Record>(std::move(request));
    } catch (const RoutineFailure& failure) {
        if (failed) failed(failure.what());
        co_return;
    }
    if (cb) cb(record);
}
