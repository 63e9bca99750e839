// Sprites by their look. The ones unused for longest make room.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "platform/pictures/sprite.h"

namespace doors::platform {

class SpriteCache {
public:
    explicit SpriteCache(std::size_t budgetInBytes) : budget_(budgetInBytes) {}

    std::size_t budget() const { return budget_; }
    std::size_t bytes() const { return bytes_; }
    /// Null if it has none.
    std::shared_ptr<const Sprite> find(std::uint64_t look);
    /// Unlike find(), this does not count as a use.
    bool has(std::uint64_t look) const { return index_.contains(look); }
    /// Adds the sprite, unless it has that look. Sprites that someone still holds are never dropped for it.
    void keep(std::uint64_t look, std::shared_ptr<const Sprite> sprite);
    void drop(std::uint64_t look);
    void clear() { *this = SpriteCache(budget_); }

private:
    using Order = std::list<std::pair<std::uint64_t, std::shared_ptr<const Sprite>>>;

    std::size_t budget_;
    std::size_t bytes_ = 0;
    Order order_;  ///< the one used last is at the end
    std::unordered_map<std::uint64_t, Order::iterator> index_;
};

}  // namespace doors::platform
