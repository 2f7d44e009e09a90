/*
 * Builds the form in the order given and returns WebCall's routine for it, with a callback that
 * passes on the reply's text and drops the second argument.
 */
#include "game/startup/HttpHelperSO.h"

#include "game/startup/WebRequest.h"

Routine HttpHelperSO::Post(std::string url, Params postParams, std::function<void(const std::string&)> cb) {
    Http::Form form;
    for (const auto& [name, value] : postParams) form.Add(name, value);
    return WebCall<std::string>(Http::Post(url, form), {.line = "HttpHelperSO Post: ", .text = ReplyLog::Text::After},
                                [cb = std::move(cb)](const std::string& text, const std::string&) { cb(text); });
}
