#pragma once

#include <sys/types.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Files.h"

/// Something in the build folder: a program, or "node", the folder of the scripts and npm packages.
Path BuildPath(const Path& relative);

/// Another program, talked to in lines over its standard input and output. It is killed with this object, and also if
/// the test dies.
class ChildProcess {
public:
    /// `environment` holds "NAME=value" entries, added to our own.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {});
    ~ChildProcess() { Stop(SIGKILL); }
    ChildProcess(const ChildProcess&) = delete;

    void WriteLine(const std::string& line);
    /// The next line, if a whole one has come.
    std::optional<std::string> TakeLine();
    /// Throws when none comes in half a minute.
    std::string AwaitLine();

    pid_t Id() const { return id; }
    void Signal(int signal);
    /// Waits for the end. Gives the exit code, or minus the signal that ended it.
    int Stop(int signal = SIGTERM);

private:
    pid_t id = 0;
    int channel = -1;
    int result = 0;
    std::string received;
};
