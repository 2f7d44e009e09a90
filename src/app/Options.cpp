/*
 * Turns the command line into Options with CLI11, then finishes what the parser leaves: the size
 * goes back into its own type, and the services' URL is checked and trimmed. A wrong option or URL
 * ends in a std::runtime_error, while a request for the help or the version is answered here and
 * yields no options.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/net/Url.h"

namespace {

std::string ServicesUrl(std::string url) {
    const auto parts = Url::Split(url);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https"))
        throw std::runtime_error("--services takes a URL such as http://127.0.0.1:4000");
    while (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace

std::optional<Options> Options::Parse(int argc, char** argv, const std::string& version) {
    Options options;
    // Starts from the defaults, so that without --size the copy back into windowSize still gives
    // 1280 by 720.
    std::pair size(options.windowSize.x, options.windowSize.y);

    CLI::App parser("Stridefall: run, jump, build, and race your friends.", "stridefall");
    parser.set_version_flag("--version", "Stridefall " + version);
    parser.add_option("--home", options.home, "Keep all of the game's files below this folder")->type_name("DIR");
    parser.add_option("--device", options.device, "Pose as the device that this JSON file describes")
        ->type_name("FILE");
    parser.add_option("--services", options.services, "Use these services, not the built-in ones")->type_name("URL");
    parser.add_option("--size", size, "The window's size")
        ->delimiter('x')
        ->check(CLI::Range(320, 4096).description(""))
        ->type_name("WIDTHxHEIGHT");
    parser.add_flag("--verbose", options.verbose, "Print the whole log, not only its errors");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& done) {
        // Success derives from ParseError, so its handler has to come first; exit prints the help
        // or the version.
        parser.exit(done);
        return {};
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    options.windowSize = {size.first, size.second};
    if (options.services) options.services = ServicesUrl(*options.services);
    return options;
}
