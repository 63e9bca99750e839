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
    /// Into how many jobs large work is best cut: some parts of a picture take much longer than others.
    static int shares() { return 2 * count(); }
    /// Returns when all jobs are done. Rethrows what one of them has thrown.
    void run(std::span<const Job> jobs);
    /// Ends the threads, and so frees their fonts. The next run() starts new ones.
    void dismiss() { threads_.clear(); }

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
