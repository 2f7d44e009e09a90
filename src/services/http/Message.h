#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Services {

/// The fields of a query or a form, in the order they were sent.
struct Form {
    /// Empty when there is no such field.
    const std::string& operator[](std::string_view name) const;
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    std::vector<std::pair<std::string, std::string>> fields;
};

struct Request {
    /// Split before decoding, so that an escaped slash stays inside its segment.
    std::vector<std::string> Segments() const;
    Form Query() const;
    /// URL-encoded or multipart. Throws HttpError when it is malformed.
    Form PostedForm() const;

    std::string method;
    std::string target;  ///< Path and query, as sent.
    std::string contentType;
    std::string body;
    bool oversized = false;  ///< The body was over the server's limit and has been thrown away.
    std::string host;        ///< The name or address by which the client reached this machine, without the port.
    std::string clientAddress;
};

struct Response {
    std::string body;
    int status = 200;
    std::string contentType = "application/json";
};

/// Ends a request with this status.
struct HttpError : std::runtime_error {
    HttpError(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}
    int status;
};

}  // namespace Services
