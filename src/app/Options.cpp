#include "app/Options.h"

#include <CLI/CLI.hpp>

std::optional<Options> Options::Parse(int argc, char** argv, const std::string& version) {
    Options options;
    std::pair size(options.windowSize.x, options.windowSize.y);

    CLI::App parser("Stridefall: run, jump, build, and race your friends.", "stridefall");
    parser.set_version_flag("--version", "Stridefall " + version);
    parser.add_option("--home", options.home, "Keep all of the game's files below this folder")->type_name("DIR");
    parser.add_option("--device", options.device, "Pose as the device that this JSON file describes")
        ->type_name("FILE");
    parser.add_option("--size", size, "The window's size")
        ->delimiter('x')
        ->check(CLI::Range(320, 4096).description(""))
        ->type_name("WIDTHxHEIGHT");
    parser.add_flag("--verbose", options.verbose, "Print the whole log, not only its errors");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& done) {
        parser.exit(done);
        return {};
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    options.windowSize = {size.first, size.second};
    return options;
}
