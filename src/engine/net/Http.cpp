#include "engine/net/Http.h"

#include <algorithm>
#include <atomic>

#include "engine/core/ProcessWide.h"
#include "engine/net/HttpClient.h"

namespace Http {

namespace {
ProcessWide<HttpClient> client;
}

Form& Form::Add(std::string name, std::string value) {
    fields.push_back({std::move(name), std::move(value)});
    return *this;
}

Form& Form::AddFile(std::string name, std::string bytes) {
    fields.push_back({std::move(name), std::move(bytes), true});
    return *this;
}

Request Get(std::string url) { return {std::move(url)}; }

Request Post(std::string url, Form form) {
    if (std::ranges::any_of(form.fields, &Form::Field::isFile)) return PostMultipart(std::move(url), std::move(form));

    Request request{std::move(url), Request::Method::Post, "application/x-www-form-urlencoded"};
    for (const Form::Field& field : form.fields) {
        if (!request.body.empty()) request.body += '&';
        request.body += Url::EscapeQuery(field.name) + '=' + Url::EscapeQuery(field.value);
    }
    return request;
}

Request PostMultipart(std::string url, Form form) {
    return {.url = std::move(url), .method = Request::Method::PostMultipart, .parts = std::move(form)};
}

struct Send::Exchange {
    HttpClient::Ticket ticket = 0;
    Response response;
    std::atomic<bool> done = false;
};

Send::Send(Request request) : exchange(std::make_shared<Exchange>()) {
    exchange->ticket = client->Start(std::move(request), [exchange = exchange](Response response) {
        exchange->response = std::move(response);
        exchange->done.store(true, std::memory_order_release);
        Wait::NoteArrival();
    });
}

Send::~Send() {
    if (!Send::Ready()) client->Cancel(exchange->ticket);
}

bool Send::Ready() { return exchange->done.load(std::memory_order_acquire); }

Response Send::await_resume() { return std::move(exchange->response); }

bool Idle() { return client->Idle(); }

}  // namespace Http
