// Keeps the progress in the device's store. A stored value of the wrong type or out of range counts as absent.
#pragma once

#include "shell/progress.h"
#include "stage/device.h"

namespace doors::shell {

/// Another copy of the game may save into the same store meanwhile: what it saved is kept, and its first score and
/// time of a level are the first for this copy too.
class SavedProgress {
public:
    /// Reads what the store holds into `progress`.
    SavedProgress(Store& store, Progress& progress);

    /// Saves the chosen language.
    void loadcook();
    /// Saves after level `lev` is won. The first score and time recorded for a level stay for good, and replace
    /// the working copies; the open levels are the most that either this copy or the store knows of.
    void incFunc(int lev);
    /// Brings the scores and times back to those recorded.
    void final_refresh();

private:
    /// What a save could not write, the next one writes.
    void save();
    void readLanguage();
    void storeLanguage();
    void storeResults();
    std::optional<int> storedInt(std::string_view key, int highest) const;
    std::optional<double> storedSelectCnt() const;
    void reload(std::string_view key, int& value) const;
    void record(std::string_view key, int& value);

    Store& sharedObj_;
    Progress& progress_;
    bool languageUnsaved_ = false;
    bool resultsUnsaved_ = false;
};

}  // namespace doors::shell
