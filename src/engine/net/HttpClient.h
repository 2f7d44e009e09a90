#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/net/Http.h"

/// Runs requests side by side on its own thread, which starts with the first. Routines use Http::Send instead.
class HttpClient {
public:
    using Ticket = std::uint64_t;
    using Callback = std::function<void(Http::Response)>;

    HttpClient();
    /// Drops what is still under way.
    ~HttpClient();

    /// `done` is called on the client's thread.
    Ticket Start(Http::Request request, Callback done);
    /// A request that is just finishing may still call back.
    void Cancel(Ticket ticket);
    bool Idle() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};
