#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/data/Record.h"
#include "engine/net/Http.h"

/// Why a web request came to nothing. The cause is in the log already.
struct WebFailure : RoutineFailure {
    WebFailure(const std::string& error, int status) : RoutineFailure(error), status(status) {}
    /// That of the reply; 0 when none came, so the service was never reached.
    int status;
};

/// How a web client writes a reply to the log.
struct ReplyLog {
    enum class Text {
        Apart,  ///< On a line of its own, after `line`.
        After,  ///< On the same line, after `line`.
        Hidden  ///< Not at all: it holds a secret, or it is of no use there.
    };

    std::string line;  ///< Logged unless empty.
    Text text = Text::Apart;
    Log::Level level = Log::Level::Info;  ///< Of `line`.
    bool early = false;  ///< As soon as it came, even if it then cannot be read; else once it was read.
    Log::Level failure = Log::Level::Error;  ///< Of the error's text, when no reply came.

    void Write(const std::string& reply) const;
};

/// How the web clients talk to a service. Awaiting it gives the reply's text. A network or HTTP error is logged and
/// thrown as a WebFailure with the error's text, which ends the routine and its waiters unless one catches it.
///
///     const std::string text = co_await WebRequest(Http::Post(url, form));
class WebRequest : public Http::Send {
public:
    using Send::Send;
    /// A GET.
    explicit WebRequest(std::string url) : Send(Http::Get(std::move(url))) {}
    /// One that logs a network or HTTP error at `failure` level.
    WebRequest(Http::Request request, Log::Level failure) : Send(std::move(request)), failure(failure) {}

    std::string await_resume();

    /// The reply read as a record. One that cannot be read is logged and thrown as a WebFailure, as a lost one is.
    template <class Record>
    static Record Read(const std::string& text) {
        try {
            return FromJson<Record>(text);
        } catch (const JsonError& error) {
            Fail(error.what(), readableStatus);
        }
    }

    [[noreturn]] static void Fail(const std::string& error, int status, Log::Level level = Log::Level::Error);

private:
    static constexpr int readableStatus = 200;
    Log::Level failure = Log::Level::Error;
};

/// A WebRequest that gives the reply as a record, for a caller that logs nothing of it.
///
///     const Score score = co_await WebRecord<Score>(url);
template <class Record>
class WebRecord : public WebRequest {
public:
    using WebRequest::WebRequest;

    Record await_resume() { return Read<Record>(WebRequest::await_resume()); }
};

/// The one way of the web clients: sends `request`, logs the reply, reads it as a `Reply` (a std::string is taken as
/// it comes) and calls `cb` with it and its text. A network or HTTP error is logged, and then handed to `failed`, or,
/// without one, thrown as a WebFailure. A reply that cannot be read is always thrown.
///
///     return WebCall<Score>(Http::Get(url), {.line = "Score complete!"}, std::move(cb));
template <class Reply>
Routine WebCall(Http::Request request, ReplyLog log, std::function<void(Reply, const std::string& text)> cb,
                std::function<void(const std::string& error)> failed = {}) {
    std::string text;
    try {
        text = co_await WebRequest(std::move(request), log.failure);
    } catch (const WebFailure& failure) {
        if (!failed) throw;
        co_return failed(failure.what());
    }
    if (log.early) log.Write(text);
    Reply reply;
    if constexpr (std::is_same_v<Reply, std::string>)
        reply = text;
    else
        reply = WebRequest::Read<Reply>(text);
    if (!log.early) log.Write(text);
    cb(std::move(reply), text);
}
