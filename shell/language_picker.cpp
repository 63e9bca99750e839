/*
 * Fills the drop-down list with a row for each language and takes the player's choice from it.
 * startfunloc() wires the box and the rows; a press on a row goes through click_fun(), which
 * stores the choice in the shared progress and then redraws what depends on it.
 */
#include "shell/language_picker.h"

#include "stage/stage.h"

namespace doors::shell {

namespace {

void showLanguage(const Clip& entry, const Language& shown) {
    setLabel(entry, shown.shownName, shown);
    entry.child("flag").gotoAndStop(shown.flag);
}

}  // namespace

void LanguagePicker::startfunloc(Clip& root) {
    Clip& box = root.child("combobox");
    Clip& list = root.child("langbox");
    showChoice(box);

    // This only builds a handler. It looks the list up again at each event instead of keeping the
    // clip.
    const auto showList = [&root](bool shown) { return [&root, shown] { root.child("langbox").setVisible(shown); }; };
    list.setVisible(false);
    box.on(Input::press, showList(true));
    for (Clip* part : {&box, &list}) {
        part->on(Input::over, showList(true));
        part->on(Input::out, showList(false));
    }

    for (int number = 1; number <= languageCount; ++number) {
        Clip& row = list.child("lb", number);
        showLanguage(row, language(number));
        row.on(Input::press, [this, &root, &row] { click_fun(root, row); });
    }
}

void LanguagePicker::click_fun(const Clip& root, const Clip& row) {
    const Clip& txt = row.child("txt");
    // Only a press inside the box of the row's text counts; one on the flag beside it changes
    // nothing.
    if (!txt.box().contains(root.stage().pointer())) return;
    // These come first, because showChoice() and both label calls below read them.
    progress_.strloc = row.number();
    progress_.loc1 = txt.text();
    progress_.loc2 = row.child("flag").frame();

    showChoice(root.child("combobox"));
    labels_.showRate(root);
    labels_.rewriteKeySlots(root);
    saved_.loadcook();
    root.child("langbox").setVisible(false);
}

void LanguagePicker::showChoice(const Clip& box) const {
    // Without a stored name no language has been picked yet, so the box shows English.
    if (!progress_.loc1) return showLanguage(box, language(english));
    setLabel(box, *progress_.loc1, language(progress_.strloc));
    box.child("flag").gotoAndStop(progress_.loc2.value_or(progress_.strloc));
}

}  // namespace doors::shell
