// The store, kept as one JSON file in a folder.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "stage/device.h"

namespace doors::platform {

/// The record in memory, on which both stores below work.
class RecordInMemory : public Store {
public:
    std::optional<Value> get(std::string_view key) const override;
    void set(std::string_view key, Value value) override;

protected:
    std::map<std::string, Value, std::less<>> values_;
};

/// Never fails: what goes wrong is said in the debug log, and play goes on with the record in memory.
class FileStore final : public RecordInMemory {
public:
    /// Reads `<folder>/<name>.json`. A file that holds no record is renamed to `<name>.json.bad1`, `.bad2` and so on.
    /// Values that are neither numbers nor texts count as absent, and so do numbers beyond a double and texts with
    /// half a surrogate pair.
    FileStore(std::filesystem::path folder, std::string_view name);

    /// Makes the folder if need be. Killed at any moment, it leaves the old record or the new one. Another copy of the
    /// game that is saving holds a lock for a few milliseconds; one that holds it longer makes this flush give up.
    bool flush(const std::function<void()>& change) override;

private:
    /// Takes the record from the file, if there is one. Throws std::system_error.
    void reread();
    void setBadFileAside();

    std::filesystem::path folder_;
    std::filesystem::path file_;
};

/// For a machine with nowhere to keep files: the record lasts as long as the program.
class UnsavedStore final : public RecordInMemory {
public:
    /// Runs `change`, and writes nothing.
    bool flush(const std::function<void()>& change) override;
};

}  // namespace doors::platform
