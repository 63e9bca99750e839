/*
 * Runs a list of jobs on the calling thread and on a pool that grows when needed, all taking from
 * one queue under one mutex. The caller waits until the count of unfinished jobs is zero, and only
 * then rethrows a stored exception, so a failing job does not stop the others.
 */
#include "platform/pictures/workers.h"

#include <algorithm>
#include <utility>

namespace doors::platform {

int Workers::count() {
    static const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, 6);
}

void Workers::run(std::span<const Job> jobs) {
    std::unique_lock lock(mutex_);
    // The caller counts as one worker: four jobs with a count() of 6 need three threads.
    while (std::ssize(threads_) + 1 < std::min<std::ptrdiff_t>(count(), std::ssize(jobs))) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            std::unique_lock own(mutex_);
            while (posted_.wait(own, stop, [this] { return !waiting_.empty(); })) work(own);
        });
    }
    waiting_ = jobs;
    unfinished_ = jobs.size();
    if (jobs.size() > 1) posted_.notify_all();
    work(lock);
    finished_.wait(lock, [this] { return unfinished_ == 0; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Workers::work(std::unique_lock<std::mutex>& lock) {
    while (!waiting_.empty()) {
        // The reference stays valid without the lock, as run() keeps the caller's list in use
        // until this job is counted off.
        const Job& job = waiting_.front();
        waiting_ = waiting_.subspan(1);
        lock.unlock();
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // If several jobs fail, the last failure stored is the one rethrown.
        if (failure) failure_ = failure;
        if (--unfinished_ == 0) finished_.notify_one();
    }
}

}  // namespace doors::platform
