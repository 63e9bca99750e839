#include "platform/store/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>
#include <utility>

namespace doors::platform {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace std::chrono_literals;

/// A real record is below a kilobyte.
constexpr std::uintmax_t largestFile = 256 * 1024;
/// A save of another copy of the game holds the lock for less than this, unless its disk is stuck.
constexpr std::chrono::milliseconds longestLockWait = 5ms;

/// An open file or folder. Throws std::system_error.
class Descriptor {
public:
    Descriptor(fs::path path, int flags) : path_(std::move(path)), fd_(::open(path_.c_str(), flags | O_CLOEXEC, 0600)) {
        if (fd_ < 0) fail();
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(fd_); }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) fail();
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    /// EINVAL comes from file systems that have nothing to sync.
    void sync() const {
        if (::fsync(fd_) != 0 && errno != EINVAL) fail();
    }
    /// Holds until it is closed. False if another holds it. A file system without locks does without.
    bool lock() const {
        const auto giveUp = std::chrono::steady_clock::now() + longestLockWait;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return true;
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

private:
    [[noreturn]] void fail() const { throw std::system_error(errno, std::generic_category(), path_.string()); }

    fs::path path_;
    int fd_;
};

/// Under the folder's lock. Whatever stands at the draft's name, a link too, is removed and never opened.
void replaceAtomically(const Descriptor& folder, const fs::path& file, std::string_view bytes) {
    const fs::path draftPath = file.string() + ".new";
    fs::remove(draftPath);
    const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    draft.write(bytes);
    draft.sync();
    fs::rename(draftPath, file);
    folder.sync();
}

/// Whole numbers are written without a fraction.
Json toJson(const Store::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const double number = std::get<double>(value);
    const bool whole = std::abs(number) < 0x1p53 && number == std::trunc(number);
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

bool inNumber(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

/// Read as JSON reads it, whatever the program's locale.
bool beyondADouble(std::string_view number) {
    static const locale_t plain = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return std::isinf(strtod_l(std::string(number).c_str(), nullptr, plain));
}

/// The code unit of the `\uXXXX` that the text begins with.
std::optional<unsigned> escapedUnit(std::string_view text) {
    unsigned unit = 0;
    if (text.size() < 6 || !text.starts_with("\\u")) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + 6, unit, 16);
    if (error != std::errc() || end != text.data() + 6) return std::nullopt;
    return unit;
}

/// The JSON text that begins at `text`, up to its closing quote, with each half of a surrogate pair made U+FFFD.
/// Sets `halved` if there was one. A text without an end is given as it stands.
std::string_view::size_type takeText(std::string_view text, std::string& into, bool& halved) {
    const auto isUnit = [](std::optional<unsigned> unit, unsigned from) {
        return unit && *unit >= from && *unit <= from + 0x3ff;
    };
    std::size_t at = 1;
    into += '"';
    while (at < text.size() && text[at] != '"') {
        if (text[at] != '\\') {
            into += text[at++];
            continue;
        }
        const auto unit = escapedUnit(text.substr(at));
        const bool high = isUnit(unit, 0xD800);
        if (!high && !isUnit(unit, 0xDC00)) {
            into += text.substr(at, 2);
            at += 2;
        } else if (high && isUnit(escapedUnit(text.substr(at + 6)), 0xDC00)) {
            into += text.substr(at, 12);
            at += 12;
        } else {
            into += "\\ufffd";
            halved = true;
            at += 6;
        }
    }
    if (at >= text.size()) return text.size();
    into += '"';
    return at + 1;
}

/// The JSON text with null in place of each number beyond a double and each text with half a surrogate pair, for
/// which the parser would refuse the whole. A key with such a half keeps U+FFFD in its place.
std::string withinRange(std::string_view json) {
    std::string tame;
    tame.reserve(json.size());
    for (std::size_t at = 0; at < json.size();) {
        if (json[at] == '"') {
            std::string text;
            bool halved = false;
            at += takeText(json.substr(at), text, halved);
            const std::size_t next = json.find_first_not_of(" \t\r\n", at);
            const bool key = next != std::string_view::npos && json[next] == ':';
            tame += halved && !key ? "null" : text;
        } else if (json[at] == '-' || (json[at] >= '0' && json[at] <= '9')) {
            std::size_t end = at;
            while (end < json.size() && inNumber(json[end])) ++end;
            const std::string_view number = json.substr(at, end - at);
            tame += beyondADouble(number) ? "null" : number;
            at = end;
        } else {
            tame += json[at++];
        }
    }
    return tame;
}

/// Null or discarded if the file cannot be read, is too large or is not JSON.
Json readJson(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > largestFile) return nullptr;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return nullptr;
    return Json::parse(withinRange(bytes), nullptr, /*allow_exceptions=*/false);
}

}  // namespace

std::optional<Store::Value> RecordInMemory::get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void RecordInMemory::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

FileStore::FileStore(fs::path folder, std::string_view name)
    : folder_(std::move(folder)), file_(folder_ / (std::string(name) + ".json")) {
    try {
        reread();
    } catch (const std::system_error& failure) {
        std::clog << "store: cannot set an unreadable file aside: " << failure.what() << '\n';
    }
}

bool FileStore::flush(const std::function<void()>& change) {
    std::optional<Descriptor> folder;
    try {
        fs::create_directories(folder_);
        folder.emplace(folder_, O_RDONLY | O_DIRECTORY);
        if (folder->lock()) {
            reread();
        } else {
            std::clog << "store: not saved, as another program holds the lock on " << folder_
                      << "; the next save tries again\n";
            folder.reset();
        }
    } catch (const std::system_error& failure) {
        std::clog << "store: cannot save: " << failure.what() << '\n';
        folder.reset();
    }
    change();
    if (!folder) return false;

    Json record = Json::object();
    for (const auto& [key, value] : values_) record[key] = toJson(value);
    try {
        replaceAtomically(*folder, file_, record.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
        return true;
    } catch (const std::system_error& failure) {
        std::clog << "store: cannot save: " << failure.what() << '\n';
        return false;
    }
}

// Nothing is written while an unreadable file stands in the way.
void FileStore::reread() {
    std::error_code error;
    if (fs::status(file_, error).type() == fs::file_type::not_found) return;
    if (const Json record = readJson(file_); record.is_object()) {
        values_.clear();
        for (const auto& [key, value] : record.items()) {
            if (value.is_number()) values_[key] = value.get<double>();
            if (value.is_string()) values_[key] = value.get<std::string>();
        }
        return;
    }
    setBadFileAside();
}

void FileStore::setBadFileAside() {
    const auto numbered = [this](int number) { return file_.string() + ".bad" + std::to_string(number); };
    int number = 1;
    while (fs::exists(fs::symlink_status(numbered(number)))) ++number;
    fs::rename(file_, numbered(number));
    std::clog << "store: an unreadable file was set aside as " << numbered(number) << '\n';
}

bool UnsavedStore::flush(const std::function<void()>& change) {
    change();
    return false;
}

}  // namespace doors::platform
