// A device without window, sound or network. It notes what the game asks of it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "stage/device.h"
#include "stage/stage.h"

namespace doors {

class MemoryStore : public Store {
public:
    using Record = std::map<std::string, Value, std::less<>>;

    explicit MemoryStore(Record record = {}) : record_(record), flushed_(std::move(record)) {}

    std::optional<Value> get(std::string_view key) const override;
    void set(std::string_view key, Value value) override { record_[std::string(key)] = std::move(value); }
    bool flush(const std::function<void()>& change) override {
        record_ = flushed_;
        change();
        flushed_ = record_;
        return true;
    }
    /// What a restart would find.
    const Record& flushed() const { return flushed_; }

private:
    Record record_;
    Record flushed_;
};

/// Shows the house banner as the window does, and counts interstitials.
class HeadlessAdvertising : public Advertising {
public:
    explicit HeadlessAdvertising(Stage& stage) : stage_(stage) {}

    void showBanner(std::string_view unitId, const Box& place) override;
    bool interstitialReady() const override { return ready; }
    void showInterstitial() override { ++shown; }
    void fetchInterstitial(std::string_view) override { ++fetched; }

    bool ready = false;  ///< never, unless a test says so
    int shown = 0;
    int fetched = 0;

private:
    Stage& stage_;
};

class HeadlessDevice : public Device {
public:
    /// Without a store it keeps one in memory.
    HeadlessDevice(Stage& stage, Store* store) : ads(stage), store_(store ? *store : ownStore_) {}

    std::string_view file(std::string_view path) const override;
    double loadedShare() const override { return loaded; }
    Store& openStore(std::string_view) override { return store_; }
    Advertising& advertising() override { return ads; }
    void startMusic(std::string_view path) override { musicPlaying = !file(path).empty(); }
    void stopAllSound() override { musicPlaying = false; }
    void enterFullScreen() override {}
    void keepAwake() override {}
    void openAddress(std::string_view address) override { opened.emplace_back(address); }
    void quit() override { ended = true; }

    HeadlessAdvertising ads;
    double loaded = 1;
    bool musicPlaying = false;
    std::vector<std::string> opened;
    bool ended = false;

private:
    MemoryStore ownStore_;
    Store& store_;
};

}  // namespace doors
