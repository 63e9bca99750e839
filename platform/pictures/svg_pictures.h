// The game's drawings, made from SVG files in the format of docs/pictures.md.
#pragma once

#include <memory>
#include <span>

#include "assets/built_in.h"
#include "stage/symbol.h"

namespace doors::platform {

/// Reads a folder when it is first asked for. A fault in a file throws Missing, with the file, the line and the id.
/// For one thread at a time.
class SvgPictures final : public Pictures {
public:
    /// The files must outlive it.
    explicit SvgPictures(std::span<const File> files);
    ~SvgPictures() override;

    const Symbol* find(std::string_view folder, std::string_view id) override;

private:
    class Store;
    std::unique_ptr<Store> store_;
};

}  // namespace doors::platform
