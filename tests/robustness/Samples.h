#pragma once

#include <future>
#include <stdexcept>
#include <string>

#include "engine/net/HttpClient.h"

/// What a service answers to a request, as it comes: a real sample of a reply.
inline std::string Fetch(const std::string& url, Http::Request request = {}) {
    HttpClient client;
    std::promise<Http::Response> reply;
    request.url = url;
    client.Start(request, [&](Http::Response response) { reply.set_value(std::move(response)); });
    Http::Response response = reply.get_future().get();
    if (!response.Ok()) throw std::runtime_error(url + ": " + response.error);
    return response.body;
}

/// A small map upload, in parts between the boundary "b".
inline const std::string uploadForm =
    "--b\r\nContent-Disposition: form-data; name=\"nick\"\r\n\r\nAnn\r\n"
    "--b\r\nContent-Disposition: form-data; name=\"map\"; filename=\"map.dat\"\r\n"
    "Content-Type: application/octet-stream\r\n\r\n{\"data\":[]}\r\n--b--\r\n";
