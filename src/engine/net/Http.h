#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/Url.h"

/// Web requests, over http and https only. They run on a thread of their own and never hold up a frame.
///
///     const Http::Response response = co_await Http::Send(Http::Get(url));
namespace Http {

/// The fields of a post. They are sent in the order they were added.
class Form {
public:
    struct Field {
        std::string name, value;
        bool isFile = false;
    };

    Form& Add(std::string name, std::string value);
    /// Goes out as "NAME.dat", of type application/octet-stream, and makes the post a multipart one.
    Form& AddFile(std::string name, std::string bytes);

    std::vector<Field> fields;
};

/// Bytes that a reply may hold unless its request says otherwise. A map, the largest thing the game fetches, fits.
constexpr std::size_t largestDownload = 64 << 20;

struct Request {
    enum class Method { Get, Post, PostMultipart };

    std::string url;
    Method method = Method::Get;
    std::string contentType, body;  ///< Of a plain post.
    Form parts;                     ///< Of a multipart post.

    double connectTimeout = 10;  ///< Seconds of real time; 0 leaves it to the system.
    double stallTimeout = 30;    ///< Seconds of real time without a byte either way; 0 waits for ever.
    std::size_t largestReply = largestDownload;
};

Request Get(std::string url);
/// URL-encoded, unless the form holds a file.
Request Post(std::string url, Form form);
Request PostMultipart(std::string url, Form form);

struct Response {
    int status = 0;  ///< 0 when no whole reply came.
    std::string body;
    std::string error;  ///< Empty on success.

    bool Ok() const { return error.empty(); }
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
};

/// A request under way. Awaiting it gives the response, whatever that is; ending the routine cancels it.
class Send : public Wait {
public:
    explicit Send(Request request);
    ~Send() override;
    Send(const Send&) = delete;

    bool Ready() override;
    Response await_resume();

private:
    struct Exchange;
    std::shared_ptr<Exchange> exchange;
};

/// Whether no Send is waiting for its response.
bool Idle();

}  // namespace Http
