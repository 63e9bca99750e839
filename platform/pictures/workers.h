// A few threads that share out a list of jobs. They stay, because each has its own fonts to load.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace doors::platform {

class Workers {
public:
    using Job = std::function<void()>;

    /// How many jobs run at once, the caller's thread included.
    static int count();
    /// Returns when all jobs are done. Rethrows what one of them has thrown.
    void run(std::span<const Job> jobs);

private:
    void work(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::condition_variable_any finished_;
    std::span<const Job> waiting_;
    std::size_t unfinished_ = 0;
    std::exception_ptr failure_;
    std::vector<std::jthread> threads_;
};

}  // namespace doors::platform
