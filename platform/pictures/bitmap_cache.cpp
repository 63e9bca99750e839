#include "platform/pictures/bitmap_cache.h"

namespace doors::platform {

std::shared_ptr<Bitmap> BitmapCache::find(std::uint64_t look) {
    const auto found = index_.find(look);
    if (found == index_.end()) return nullptr;
    order_.splice(order_.end(), order_, found->second);
    return found->second->second;
}

std::shared_ptr<Bitmap> BitmapCache::add(std::uint64_t look, int width, int height) {
    bytes_ += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
    while (bytes_ > budget_ && !order_.empty() && order_.front().second.use_count() == 1) {
        bytes_ -= order_.front().second->bytes();
        index_.erase(order_.front().first);
        order_.pop_front();
    }
    index_[look] = order_.emplace(order_.end(), look, std::make_shared<Bitmap>(width, height));
    return order_.back().second;
}

}  // namespace doors::platform
