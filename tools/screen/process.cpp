/*
 * Starts child processes, waits for them and ends them. The constructor leaves the child's number
 * in id_; ended() polls it and keeps its status, and both exitStatus and the destructor wait on
 * that through eventually, for up to 60 seconds.
 */
#include "tools/screen/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace doors {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "thirteen-doors-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Process::Process(std::vector<std::string> command, const std::filesystem::path& errors) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    if (id_ > 0) return;
    // Only the child gets this far.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (!errors.empty()) dup2(creat(errors.c_str(), 0600), STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    // Reached only if execvp fails. _exit leaves out the exit handlers and buffered output that
    // the child has copied from its parent.
    _exit(127);
}

Process::~Process() {
    if (ended()) return;
    kill(id_, SIGTERM);
    if (eventually([this] { return ended(); })) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

std::optional<int> Process::exitStatus() {
    eventually([this] { return ended(); });
    if (!waitStatus_ || !WIFEXITED(*waitStatus_)) return std::nullopt;
    return WEXITSTATUS(*waitStatus_);
}

bool Process::ended() {
    // A child's status can be collected only once, so waitpid is not asked again after it has
    // answered.
    if (int status = 0; !waitStatus_ && waitpid(id_, &status, WNOHANG) == id_) waitStatus_ = status;
    return waitStatus_.has_value();
}

}  // namespace doors
