/*
 * Runs the game's services as a process of their own until it is interrupted or terminated. The
 * options fill one Settings, which is completed with the courses' folder and the administrators'
 * token and then moved into the services; the descriptor limit is raised before they start. A
 * failure after the options are parsed is printed and gives exit code 1.
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "services/LocalServices.h"

namespace {

Json ReadConfiguration(const Path& file) {
    try {
        return Json::Parse(Files::Read(file)).AsObject();
    } catch (const JsonError& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

/// Each connection takes a descriptor, and the services let in only as many as the process may open.
void AllowAllDescriptors() {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return;
    // The soft limit may rise to the hard one without privileges: 1024 under a hard limit of
    // 524288 becomes 524288, while a hard limit above 1048576, or none, gives 1048576.
    descriptors.rlim_cur = std::min<rlim_t>(descriptors.rlim_max, 1 << 20);
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

void ServeUntilInterrupted(Services::Settings settings) {
    // Blocked before the services' threads start, so that they inherit the mask and the signals come here.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const Services::LocalServices services(std::move(settings));
    fmt::print("Serving. Join with: stridefall --services {}\n", services.Url());
    // Into a pipe or a file stdout is fully buffered, and the line would otherwise stay unseen
    // while sigwait blocks.
    std::fflush(stdout);
    int signal = 0;
    // A signal that came during the start is still pending, and ends the wait at once.
    sigwait(&stops, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    Services::Settings settings;
    int port = 0;
    std::optional<Path> configuration;

    CLI::App parser("Stridefall's catalogue, rooms and chat, for several players to meet on.", "stridefall-services");
    parser.footer("Administrators are those who know the value of STRIDEFALL_ADMIN_TOKEN.");
    parser.add_option("--data", settings.data, "Keep maps, ghosts and best times in this folder")
        ->required()
        ->type_name("DIR");
    parser.add_option("--listen", settings.address, "Listen here, not on loopback; 0.0.0.0 is everywhere")
        ->type_name("ADDRESS");
    parser.add_option("--port", port, "Use this port and the two after it, not free ones")
        ->check(CLI::Range(0, 65533).description(""))
        ->type_name("N");
    parser.add_option("--config", configuration, "Override fields of the configuration document")->type_name("FILE");
    CLI11_PARSE(parser, argc, argv);

    try {
        settings.data = std::filesystem::absolute(settings.data);
        settings.starterCourses = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/courses";
        settings.adminToken = Services::AdminTokenFromEnvironment();
        // Port 4000 takes 4000 to 4002; the option's upper limit of 65533 keeps the last within
        // 65535.
        if (port != 0) settings.ports = {port, port + 1, port + 2};
        // The file is read once, here, so that one that cannot be parsed stops the program before
        // it serves.
        if (configuration) settings.configuration = [fields = ReadConfiguration(*configuration)] { return fields; };
        AllowAllDescriptors();
        ServeUntilInterrupted(std::move(settings));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "stridefall-services: {}\n", error.what());
        return 1;
    }
}
