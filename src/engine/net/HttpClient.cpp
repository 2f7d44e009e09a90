#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>

namespace {

template <auto free>
struct Freed {
    void operator()(auto* handle) const { free(handle); }
};

/// One request, and what libcurl needs to keep while it runs.
class Transfer {
public:
    Transfer(Http::Request request, HttpClient::Callback done) : request(std::move(request)), done(std::move(done)) {}

    CURL* Handle() const { return easy.get(); }

    /// False for an address that libcurl would read as another, or guess a scheme for.
    bool Prepare() {
        if (request.url.find('\0') != std::string::npos || request.url.find("://") == std::string::npos) return false;
        easy.reset(curl_easy_init());
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 8L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a name look-up.
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_CONNECTTIMEOUT_MS, std::lround(request.connectTimeout * 1000));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(request.stallTimeout)));
        Set(CURLOPT_ERRORBUFFER, errorText);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (IsLoopback()) Set(CURLOPT_PROXY, "");  // A proxy would reach its own machine instead.

        AddHeader("Expect:");
        if (request.method == Http::Request::Method::Post) SetBody();
        if (request.method == Http::Request::Method::PostMultipart) SetParts();
        Set(CURLOPT_HTTPHEADER, headers.get());
        return true;
    }

    void Finish(CURLcode result) {
        Http::Response response;
        if (tooLarge) {
            response.error = "The reply is too large";
        } else if (result != CURLE_OK) {
            response.error = *errorText ? errorText : curl_easy_strerror(result);
        } else {
            long status = 0;
            curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(received);
            if (response.IsHttpError()) response.error = fmt::format("HTTP {}", status);
        }
        done(std::move(response));
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    bool IsLoopback() const {
        const auto parts = Url::Split(request.url);
        return parts && (parts->host == "localhost" || parts->host == "127.0.0.1" || parts->host == "::1");
    }

    void SetBody() {
        AddHeader("Content-Type: " + request.contentType);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
    }

    void SetParts() {
        mime.reset(curl_mime_init(Handle()));
        for (const Http::Form::Field& field : request.parts.fields) {
            curl_mimepart* part = curl_mime_addpart(mime.get());
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
            if (!field.isFile) continue;
            curl_mime_filename(part, (field.name + ".dat").c_str());
            curl_mime_type(part, "application/octet-stream");
        }
        Set(CURLOPT_MIMEPOST, mime.get());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        self.tooLarge = self.received.size() + count > self.request.largestReply;
        if (self.tooLarge) return 0;
        self.received.append(bytes, count);
        return count;
    }

    Http::Request request;
    HttpClient::Callback done;
    std::string received;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = "";
    std::unique_ptr<curl_slist, Freed<curl_slist_free_all>> headers;
    std::unique_ptr<curl_mime, Freed<curl_mime_free>> mime;
    std::unique_ptr<CURL, Freed<curl_easy_cleanup>> easy;  // Last, since it points at the rest.
};

}  // namespace

class HttpClient::Loop {
public:
    Ticket Start(std::unique_ptr<Transfer> transfer) {
        ++unfinished;
        const std::lock_guard lock(mutex);
        if (!thread.joinable()) {
            multi.reset(curl_multi_init());
            thread = std::jthread([this](std::stop_token stop) { Run(stop); });
        }
        arriving.emplace(++lastTicket, std::move(transfer));
        curl_multi_wakeup(multi.get());
        return lastTicket;
    }

    void Cancel(Ticket ticket) {
        const std::lock_guard lock(mutex);
        if (!multi) return;
        cancelled.push_back(ticket);
        curl_multi_wakeup(multi.get());
    }

    bool Idle() const { return unfinished == 0; }

private:
    using Transfers = std::map<Ticket, std::unique_ptr<Transfer>>;

    void Run(std::stop_token stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            TakeOrders();
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) Complete(*message);
            curl_multi_poll(multi.get(), nullptr, 0, 60'000, nullptr);
        }
        while (!running.empty()) Remove(running.begin());
    }

    void TakeOrders() {
        std::unique_lock lock(mutex);
        Transfers added = std::exchange(arriving, {});
        const std::vector<Ticket> dropped = std::exchange(cancelled, {});
        lock.unlock();

        for (auto& [ticket, transfer] : added) {
            if (transfer->Prepare()) {
                curl_multi_add_handle(multi.get(), transfer->Handle());
                running.emplace(ticket, std::move(transfer));
            } else {
                transfer->Finish(CURLE_URL_MALFORMAT);
                --unfinished;
            }
        }
        for (const Ticket ticket : dropped)
            if (const auto found = running.find(ticket); found != running.end()) Remove(found);
    }

    void Complete(const CURLMsg& message) {
        const auto found =
            std::ranges::find(running, message.easy_handle, [](const auto& entry) { return entry.second->Handle(); });
        found->second->Finish(message.data.result);
        Remove(found);
    }

    void Remove(Transfers::iterator entry) {
        curl_multi_remove_handle(multi.get(), entry->second->Handle());
        running.erase(entry);
        --unfinished;
    }

    std::unique_ptr<CURLM, Freed<curl_multi_cleanup>> multi;
    std::atomic<int> unfinished = 0;
    Transfers running;  ///< The thread's own.

    std::mutex mutex;
    Ticket lastTicket = 0;
    Transfers arriving;
    std::vector<Ticket> cancelled;

    std::jthread thread;  // Last, so that it is joined before the rest goes.
};

HttpClient::HttpClient() : loop(std::make_unique<Loop>()) {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() = default;

HttpClient::Ticket HttpClient::Start(Http::Request request, Callback done) {
    return loop->Start(std::make_unique<Transfer>(std::move(request), std::move(done)));
}

void HttpClient::Cancel(Ticket ticket) { loop->Cancel(ticket); }

bool HttpClient::Idle() const { return loop->Idle(); }
