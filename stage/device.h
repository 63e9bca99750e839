// All that the game asks of the machine it runs on. A port to another device fulfils these and feeds a Stage.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "stage/geometry.h"
#include "stage/symbol.h"

namespace doors {

/// A record of named values that outlives the program. Other programs may save into it meanwhile.
class Store {
public:
    using Value = std::variant<double, std::string>;

    virtual ~Store() = default;
    virtual std::optional<Value> get(std::string_view key) const = 0;
    /// In the record in memory. Only what `change` sets in a flush is saved.
    virtual void set(std::string_view key, Value value) = 0;
    /// Reads the record anew, with what other programs have saved, runs `change` on it and writes it whole or not at
    /// all, while no other program saves. False if nothing was written: then `change` ran on the record in memory
    /// alone, and what it set is saved only if a later flush sets it again.
    virtual bool flush(const std::function<void()>& change) = 0;
};

class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void showBanner(std::string_view unitId, const Box& place) = 0;
    virtual bool interstitialReady() const = 0;
    /// The game loses the focus until the interstitial is closed.
    virtual void showInterstitial() = 0;
    virtual void fetchInterstitial(std::string_view unitId) = 0;
};

/// Where the banner stands: 320 x 50 at the bottom centre.
inline constexpr Box bannerBox{480, 670, 320, 50};

class Device {
public:
    virtual ~Device() = default;

    /// A built-in file, such as "lang/EN.txt". Throws Missing.
    virtual std::string_view file(std::string_view path) const = 0;
    /// How much of the game's data is there, from 0 to 1.
    virtual double loadedShare() const = 0;
    virtual Store& openStore(std::string_view name) = 0;
    virtual Advertising& advertising() = 0;

    /// Plays the built-in file from its beginning, for ever, in place of whatever was playing.
    virtual void startMusic(std::string_view path) = 0;
    virtual void stopAllSound() = 0;

    /// Fills the screen with the stage, stretched in both directions.
    virtual void enterFullScreen() = 0;
    virtual void keepAwake() = 0;
    /// Hands the address to the device's browser or store. A failure changes nothing.
    virtual void openAddress(std::string_view address) = 0;
    virtual void quit() = 0;
};

}  // namespace doors
