/*
 * Keeps bitmaps in a list ordered by last use, with an index of iterators into it. find() moves a
 * hit to the end, and add() evicts from the front to make room before it appends the new one.
 */
#include "platform/pictures/bitmap_cache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace doors::platform {

namespace {
constexpr std::size_t largeBitmap = 1 << 20;
}

BitmapCache::BitmapCache(std::size_t budgetInBytes) : budget_(budgetInBytes) {
#ifdef __GLIBC__
    // Left alone, glibc soon puts large bitmaps on the heap, and the holes between them cost some 30 MB.
    mallopt(M_MMAP_THRESHOLD, largeBitmap);
    mallopt(M_TRIM_THRESHOLD, 2 * largeBitmap);
#endif
}

std::shared_ptr<Bitmap> BitmapCache::find(std::uint64_t look) {
    const auto found = index_.find(look);
    if (found == index_.end()) return nullptr;
    // Splicing relinks the node, so the iterator in the index stays valid.
    order_.splice(order_.end(), order_, found->second);
    return found->second->second;
}

std::shared_ptr<Bitmap> BitmapCache::add(std::uint64_t look, int width, int height) {
    const auto needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
    bytes_ += needed;
    std::shared_ptr<Bitmap> spent;
    // A count of 1 means that only the list holds the bitmap. The first one held elsewhere ends
    // the eviction, so the total can exceed the budget.
    while (bytes_ > budget_ && !order_.empty() && order_.front().second.use_count() == 1) {
        const auto& [oldLook, old] = order_.front();
        bytes_ -= old->bytes();
        if (std::min(old->bytes(), needed) >= largeBitmap) spent = old;
        // The key is a reference into the front node, so this comes before the node is popped.
        index_.erase(oldLook);
        order_.pop_front();
    }
    auto bitmap =
        spent ? std::make_shared<Bitmap>(width, height, std::move(*spent)) : std::make_shared<Bitmap>(width, height);
    index_[look] = order_.emplace(order_.end(), look, bitmap);
    return bitmap;
}

}  // namespace doors::platform
