// Measured times.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace doors::benchmark {

// Keeps times sorted as they are added, so that the median, the worst and the count above a limit
// follow from positions in the list.
class Samples {
public:
    void add(double milliseconds, const std::string& where = {}) {
        // Compared before the insertion, while `worst()` is still the old one; on a tie the
        // earlier place stays.
        if (times_.empty() || milliseconds > worst()) worstPlace_ = where;
        times_.insert(std::ranges::upper_bound(times_, milliseconds), milliseconds);
    }

    double median() const { return times_.empty() ? 0 : times_[times_.size() / 2]; }
    double worst() const { return times_.empty() ? 0 : times_.back(); }
    const std::string& worstPlace() const { return worstPlace_; }
    std::size_t count() const { return times_.size(); }
    std::size_t countAbove(double limit) const { return times_.end() - std::ranges::upper_bound(times_, limit); }

private:
    std::vector<double> times_;  ///< sorted
    std::string worstPlace_;
};

}  // namespace doors::benchmark
