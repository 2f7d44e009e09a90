/*
 * Runs another program with one end of a socket pair as both its input and its output. The
 * constructor forks and keeps the other end; TakeLine gathers bytes in `received` until a line is
 * whole, and AwaitLine repeats it against a deadline. Stop reaps the process once and afterwards
 * only repeats the result.
 */
#include "support/ChildProcess.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <system_error>
#include <utility>

namespace {

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Path BuildPath(const Path& relative) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / relative;
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment) {
    command.insert(command.begin(), environment.begin(), environment.end());
    command.insert(command.begin(), "/usr/bin/env");
    // Built before the fork, so that the child need not allocate: another thread may have held the
    // allocator's lock. The pointers lead into `command`, which must not change any more.
    const std::vector<char*> arguments = Pointers(command);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "No process could be started");
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        close_range(STDERR_FILENO + 1, ~0u, 0);  // Or it would keep the test's own sockets open.
        execv(arguments.front(), arguments.data());
        _exit(127);
    }
    // While this copy stayed open, the end of the child would not show on the channel.
    close(ends[1]);
    channel = ends[0];
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string text = line + '\n';
    if (send(channel, text.data(), text.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("The process has ended");
}

std::optional<std::string> ChildProcess::TakeLine() {
    char bytes[1 << 16];
    while (received.find('\n') == std::string::npos) {
        const ssize_t count = recv(channel, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count <= 0) return {};
        received.append(bytes, count);
    }
    const std::string line = received.substr(0, received.find('\n'));
    received.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::AwaitLine() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (bool ended = false; !ended;) {
        pollfd watch{channel, POLLRDHUP};
        // Only the hang-up is polled for. `ended` is set before the last look, so a line written
        // just before the end is still found.
        ended = poll(&watch, 1, 1) != 0 || std::chrono::steady_clock::now() > deadline;
        if (const auto line = TakeLine()) return *line;
    }
    throw std::runtime_error("The process did not answer");
}

void ChildProcess::Signal(int signal) {
    if (id > 0) kill(id, signal);
}

int ChildProcess::Stop(int signal) {
    if (id <= 0) return result;
    Signal(signal);
    int status = 0;
    // With the id at 0, a later Signal cannot hit a process that got the same number.
    waitpid(std::exchange(id, 0), &status, 0);
    close(std::exchange(channel, -1));
    return result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
