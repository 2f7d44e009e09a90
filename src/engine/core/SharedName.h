#pragma once

#include <string>
#include <string_view>

/// A short text that many objects carry, such as a layer or a tag. It is one pointer wide, since every object has
/// both and a map may make a few hundred thousand objects. Equal texts share one copy, kept for the whole process, so
/// keep only a few different ones.
class SharedName {
public:
    SharedName();
    SharedName(std::string_view text);
    SharedName(const char* text) : SharedName(std::string_view(text)) {}
    SharedName(const std::string& text) : SharedName(std::string_view(text)) {}

    const std::string& Text() const { return *text; }
    operator const std::string&() const { return *text; }
    operator std::string_view() const { return *text; }
    bool empty() const { return text->empty(); }

    friend bool operator==(SharedName a, SharedName b) { return a.text == b.text; }
    friend bool operator==(SharedName a, const char* b) { return *a.text == b; }
    friend bool operator==(SharedName a, const std::string& b) { return *a.text == b; }
    friend bool operator==(SharedName a, std::string_view b) { return *a.text == b; }

private:
    const std::string* text;
};

static_assert(sizeof(SharedName) == sizeof(void*));
