// Puts the texts of the chosen language on the screens. A label is a clip with a text field `txt`.
#pragma once

#include "shell/languages.h"
#include "shell/progress.h"
#include "stage/clip.h"

namespace doors::shell {

class Labels {
public:
    /// `lev` is the level being played or last played.
    Labels(const Device& device, const Progress& progress, const int& lev)
        : languages_(device), progress_(progress), lev_(lev) {}

    /// The behaviour of a label's class, which reads its text once as it appears. Empty for any other class.
    Behaviour behaviour(std::string_view className) const;
    /// Rewrites the labels that stand while the language is chosen: the title menu's and the exit dialog's.
    void rewriteKeySlots(const Clip& root) const;
    /// Shows the rate button of the screen in the chosen language.
    void showRate(const Clip& root) const;

private:
    void write(const Clip& label, std::string_view key) const;
    void startSoundToggle(Clip& toggle) const;
    void writeCompletedCaption(const Clip& caption) const;

    Languages languages_;
    const Progress& progress_;
    const int& lev_;
};

/// Shows a text in a label, in the letter forms of that language.
void setLabel(const Clip& label, std::string_view text, const Language& language);

}  // namespace doors::shell
