/*
 * Keeps the language, the open levels and the first results in step between the store and the
 * working copies. The constructor reads all three. loadcook() and incFunc() mark their part
 * unsaved and call save(), which writes the marked parts inside one flush and clears the marks
 * only if it succeeds. Before a result is written it is read again, so an earlier one in the store
 * wins.
 */
#include "shell/saved_progress.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/languages.h"
#include "stage/clip.h"

namespace doors::shell {

namespace {

template <class T>
std::optional<T> stored(const Store& store, std::string_view key) {
    // A value of another type gives nothing, so callers handle a missing key and a mistyped one
    // alike.
    const auto value = store.get(key);
    if (value && std::holds_alternative<T>(*value)) return std::get<T>(*value);
    return std::nullopt;
}

}  // namespace

SavedProgress::SavedProgress(Store& store, Progress& progress) : sharedObj_(store), progress_(progress) {
    readLanguage();
    progress_.selectCnt = storedSelectCnt().value_or(progress_.selectCnt);
    final_refresh();
}

void SavedProgress::loadcook() {
    languageUnsaved_ = true;
    save();
}

void SavedProgress::incFunc(int lev) {
    // With 4 levels open, winning level 4 opens 5, while winning level 2 again leaves 4.
    if (progress_.selectCnt < levelCount + 1) progress_.selectCnt = std::max(progress_.selectCnt, lev + 1.0);
    resultsUnsaved_ = true;
    save();
}

void SavedProgress::final_refresh() {
    for (int level = 1; level <= levelCount; ++level) {
        // A level with nothing recorded keeps its working value.
        reload(numbered("gameScore", level), progress_.result(level).gameScore);
        reload(numbered("timeCount", level), progress_.result(level).timeCount);
    }
}

void SavedProgress::save() {
    const bool written = sharedObj_.flush([this] {
        if (languageUnsaved_) storeLanguage();
        if (resultsUnsaved_) storeResults();
    });
    // After a failed flush the marks stay set, so the next save of either kind tries both again.
    if (written) languageUnsaved_ = resultsUnsaved_ = false;
}

// A language is taken whole or not at all. The flag picture has a frame for each language, in their order.
void SavedProgress::readLanguage() {
    const auto number = storedInt("strloc", languageCount);
    const auto name = stored<std::string>(sharedObj_, "loc1");
    // The number is tested first because language() needs it. A missing name or flag compares
    // unequal, so it rejects the language too.
    if (!number || name != language(*number).shownName || storedInt("loc2", languageCount) != number) return;
    progress_.strloc = *number;
    progress_.loc1 = name;
    progress_.loc2 = number;
}

void SavedProgress::storeLanguage() {
    // Numbers go in as doubles, the only number type that the reading side accepts.
    sharedObj_.set("strloc", static_cast<double>(progress_.strloc));
    if (progress_.loc1) sharedObj_.set("loc1", *progress_.loc1);
    if (progress_.loc2) sharedObj_.set("loc2", static_cast<double>(*progress_.loc2));
}

void SavedProgress::storeResults() {
    if (progress_.selectCnt < levelCount + 1) {
        // With 5 here and 8 in the store, both end at 8.
        progress_.selectCnt = std::max(storedSelectCnt().value_or(progress_.selectCnt), progress_.selectCnt);
        sharedObj_.set("selectCnt", progress_.selectCnt);
    }
    for (int level = 1; level <= levelCount; ++level) {
        record(numbered("gameScore", level), progress_.result(level).gameScore);
        record(numbered("timeCount", level), progress_.result(level).timeCount);
    }
}

// Every whole number that the game stores is at least 1.
std::optional<int> SavedProgress::storedInt(std::string_view key, int highest) const {
    const auto number = stored<double>(sharedObj_, key);
    // The range is checked before the cast, which would be undefined for a double that no int can
    // hold. NaN fails the comparisons, and 3.5 fails the last one.
    if (number && *number >= 1 && *number <= highest && *number == std::floor(*number)) {
        return static_cast<int>(*number);
    }
    return std::nullopt;
}

std::optional<double> SavedProgress::storedSelectCnt() const {
    const auto number = stored<double>(sharedObj_, "selectCnt");
    return number && std::isfinite(*number) && *number >= 1 ? number : std::nullopt;
}

void SavedProgress::reload(std::string_view key, int& value) const {
    value = storedInt(key, std::numeric_limits<int>::max()).value_or(value);
}

void SavedProgress::record(std::string_view key, int& value) {
    if (value <= 0) return;
    // With 900 stored and 1200 just scored, the working copy becomes 900 and 900 is written back.
    reload(key, value);
    sharedObj_.set(key, static_cast<double>(value));
}

}  // namespace doors::shell
