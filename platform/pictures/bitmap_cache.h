// Bitmaps by their look. The ones unused for longest make room.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "platform/pictures/bitmap.h"

namespace doors::platform {

class BitmapCache {
public:
    explicit BitmapCache(std::size_t budgetInBytes);

    /// Null if it has none.
    std::shared_ptr<Bitmap> find(std::uint64_t look);
    /// A blank bitmap, for the caller to draw. Bitmaps that someone still holds are never dropped for it.
    std::shared_ptr<Bitmap> add(std::uint64_t look, int width, int height);
    void clear() { *this = BitmapCache(budget_); }

private:
    using Order = std::list<std::pair<std::uint64_t, std::shared_ptr<Bitmap>>>;

    std::size_t budget_;
    std::size_t bytes_ = 0;
    Order order_;  ///< the one used last is at the end
    std::unordered_map<std::uint64_t, Order::iterator> index_;
};

}  // namespace doors::platform
