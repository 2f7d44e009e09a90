#include "desktop/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"

void XdgUrlOpener::Open(const std::string& url) {
    std::string program = "xdg-open", address = url;
    char* const arguments[]{program.data(), address.data(), nullptr};

    // A browser outlives the game, and must not keep its sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    if (failure) return Log::Error("Could not open {} with xdg-open: {}", url, std::strerror(failure));
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
