/*
 * Keeps sprites in a list ordered by use, with an index from look to list entry. find() moves an
 * entry to the end by splicing, which leaves the iterators in the index valid, and keep() drops
 * from the front.
 */
#include "platform/pictures/sprite_cache.h"

namespace doors::platform {

std::shared_ptr<const Sprite> SpriteCache::find(std::uint64_t look) {
    const auto found = index_.find(look);
    if (found == index_.end()) return nullptr;
    order_.splice(order_.end(), order_, found->second);
    return found->second->second;
}

void SpriteCache::keep(std::uint64_t look, std::shared_ptr<const Sprite> sprite) {
    if (has(look)) return;
    // The new sprite counts before room is made. The dropping stops at the first sprite held
    // elsewhere, even if later ones are free, so the budget can be exceeded.
    bytes_ += sprite->bytes();
    while (bytes_ > budget_ && !order_.empty() && order_.front().second.use_count() == 1) drop(order_.front().first);
    index_[look] = order_.emplace(order_.end(), look, std::move(sprite));
}

void SpriteCache::drop(std::uint64_t look) {
    const auto found = index_.find(look);
    if (found == index_.end()) return;
    // The size is measured again here, so a sprite must not change size while it is kept.
    bytes_ -= found->second->second->bytes();
    order_.erase(found->second);
    index_.erase(found);
}

}  // namespace doors::platform
