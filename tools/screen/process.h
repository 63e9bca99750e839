// Child processes, and waiting for what they do.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace doors {

/// Polls until the condition holds. False if it has not after a time that only a fault explains.
bool eventually(const std::function<bool()>& condition);

/// A new, empty folder that goes with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A running command. It is ended with this object, or with the test program.
class Process {
public:
    /// With `errors`, its standard error goes to that file.
    explicit Process(std::vector<std::string> command, const std::filesystem::path& errors = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    /// Waits for its end. Nothing if it runs on or was killed by a signal.
    std::optional<int> exitStatus();

private:
    bool ended();

    pid_t id_;
    std::optional<int> waitStatus_;
};

}  // namespace doors
