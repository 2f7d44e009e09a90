#include "desktop/XdgUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Log.h"

void XdgUrlOpener::Open(const std::string& url) {
    if (IsStoreUrl(url)) return unopened.push_back(url);

    std::string address = url;
    char* const arguments[]{program.data(), address.data(), nullptr};
    // A browser outlives the game, and must not keep its sockets open. Nor should a browser for the terminal take it
    // over, or xdg-open fill it with the names of every browser that it looked for.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    if (!failure) return openings.push_back({child, url});
    Log::Info("{} could not be started: {}", program, std::strerror(failure));
    unopened.push_back(url);
}

std::vector<std::string> XdgUrlOpener::TakeUnopened() {
    std::erase_if(openings, [this](const Opening& opening) {
        int status = 0;
        const pid_t ended = waitpid(opening.child, &status, WNOHANG);
        if (ended == 0) return false;
        if (ended > 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) unopened.push_back(opening.url);
        return true;
    });
    return std::exchange(unopened, {});
}
