// The title menu's `combobox`, which shows the language, and its drop-down list `langbox`.
#pragma once

#include "shell/labels.h"
#include "shell/saved_progress.h"

namespace doors::shell {

class LanguagePicker {
public:
    LanguagePicker(Progress& progress, SavedProgress& saved, const Labels& labels)
        : progress_(progress), saved_(saved), labels_(labels) {}

    /// Sets the picker up, at each entry of the title menu.
    void startfunloc(Clip& root);

private:
    void click_fun(const Clip& root, const Clip& row);
    void showChoice(const Clip& box) const;

    Progress& progress_;
    SavedProgress& saved_;
    const Labels& labels_;
};

}  // namespace doors::shell
