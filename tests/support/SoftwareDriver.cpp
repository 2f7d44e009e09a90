/*
 * Under the address sanitizer, restarts the program with the driver preloaded; in other builds it
 * does nothing. The static at the end triggers this before `main`.
 */
#include "support/SoftwareDriver.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

std::string AsanOptionsWithThePreload() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return std::string(options ? options : "") + ":verify_asan_link_order=0";
}

void PreloadTheSoftwareDriver() {
#ifdef __SANITIZE_ADDRESS__
    // Being static, this runs once, however often the function is called.
    static const bool done = [] {
        // The restarted program knows itself by this variable, which prevents an endless loop of
        // restarts.
        if (const char* preload = std::getenv("LD_PRELOAD"); preload && std::strcmp(preload, softwareDriver) == 0) {
            unsetenv("LD_PRELOAD");
            return true;
        }
        std::ifstream file("/proc/self/cmdline", std::ios::binary);
        const std::string line{std::istreambuf_iterator<char>(file), {}};
        std::vector<std::string> words;
        // Each argument ends in a null byte: for "a" and "bc", `at` goes 0, 2 and then 5, the end.
        for (std::size_t at = 0; at < line.size(); at += words.back().size() + 1) words.emplace_back(line.c_str() + at);
        std::vector<char*> arguments;
        // Taken once `words` is complete, as its growth could move the characters.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        setenv("ASAN_OPTIONS", AsanOptionsWithThePreload().c_str(), 1);
        setenv("LD_PRELOAD", softwareDriver, 1);
        execv("/proc/self/exe", arguments.data());
        return false;  // Then the program goes on as it is.
    }();
    (void)done;
#endif
}

namespace {
[[maybe_unused]] const bool preloaded = (PreloadTheSoftwareDriver(), true);
}  // namespace
