/*
 * Turns the text of a request into path segments and form fields. The parsing rests on TakeUntil,
 * which walks along a string view and copies nothing; Append is the one way into a form and limits
 * its size. Input that is refused ends in an HttpError, which carries the status for the reply.
 */
#include "services/http/Message.h"

#include <algorithm>

#include "engine/data/Strings.h"
#include "engine/net/Url.h"

namespace Services {
namespace {

constexpr std::size_t maxFields = 256;

/// Takes what stands before `separator` off the front of `text`, or all of it when there is no separator.
std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
    const std::size_t end = text.find(separator);
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + separator.size());
    return taken;
}

// Plus signs go first, so that an escaped one, %2B, is decoded afterwards and stays a plus.
std::string DecodeField(std::string_view text) { return Url::Decode(Strings::Replaced(text, "+", " ")); }

void Append(Form& form, std::string name, std::string value) {
    if (form.fields.size() == maxFields) throw HttpError(400, "The form has too many fields");
    form.fields.emplace_back(std::move(name), std::move(value));
}

Form ReadUrlEncoded(std::string_view text) {
    Form form;
    while (!text.empty()) {
        // The field a=b=c gives the name a and the value b=c; a field without an equals sign has
        // an empty value.
        std::string_view value = TakeUntil(text, "&");
        const std::string_view name = TakeUntil(value, "=");
        Append(form, DecodeField(name), DecodeField(value));
    }
    return form;
}

/// The value that follows `key` in a header, quoted or not.
std::string_view Parameter(std::string_view header, std::string_view key) {
    TakeUntil(header, key);
    if (!header.starts_with('"')) return header.substr(0, header.find_first_of(";\r"));
    header.remove_prefix(1);
    return TakeUntil(header, "\"");
}

Form ReadMultipart(std::string_view text, std::string_view boundary) {
    if (boundary.empty() || boundary.size() > 70) throw HttpError(400, "The form's boundary is malformed");
    // The line break belongs to the separator, so it does not end up in the field's value. The
    // first separator may stand at the very start without one, hence the substr.
    const std::string separator = "\r\n--" + std::string(boundary);
    TakeUntil(text, std::string_view(separator).substr(2));

    Form form;
    // Each separator is followed by a line break, or by two dashes when it is the last.
    while (!text.starts_with("--")) {
        if (text.empty()) throw HttpError(400, "The form is cut short");
        std::string_view part = TakeUntil(text, separator);
        const std::string_view headers = TakeUntil(part, "\r\n\r\n");
        // The space before name= keeps it from matching inside filename=.
        Append(form, std::string(Parameter(headers, " name=")), std::string(part));
    }
    return form;
}

}  // namespace

const std::string& Form::operator[](std::string_view name) const {
    // Static, because a reference to it is returned and has to outlive the call.
    static const std::string none;
    const auto found = std::ranges::find_if(fields, [&](const auto& field) { return field.first == name; });
    return found == fields.end() ? none : found->second;
}

bool Form::Has(std::string_view name) const {
    return std::ranges::any_of(fields, [&](const auto& field) { return field.first == name; });
}

std::vector<std::string> Form::Names() const {
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    return names;
}

std::vector<std::string> Request::Segments() const {
    std::string_view rest = target;
    std::string_view path = TakeUntil(rest, "?");
    std::vector<std::string> segments;
    // The target /a%2Fb/c?x=1 gives the segments a/b and c, and a lone slash gives none.
    for (TakeUntil(path, "/"); !path.empty();) segments.push_back(Url::Decode(TakeUntil(path, "/")));
    return segments;
}

Form Request::Query() const {
    std::string_view query = target;
    TakeUntil(query, "?");
    return ReadUrlEncoded(query);
}

Form Request::PostedForm() const {
    if (oversized) throw HttpError(413, "The request is too large");
    if (contentType.starts_with("multipart/form-data")) return ReadMultipart(body, Parameter(contentType, "boundary="));
    return ReadUrlEncoded(body);
}

}  // namespace Services
