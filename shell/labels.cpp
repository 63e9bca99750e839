/*
 * Finds the key for a label, looks it up in the table of the current language and puts the text
 * into the label's `txt` field. A label reaches its key in one of two ways: by its class, through
 * the behaviour it runs as it appears, or by its path, when the language changes under labels that
 * already stand. Both ways end in write(), which reads progress_.strloc at that moment, so the
 * language number has to be set before either is used.
 */
#include "shell/labels.h"

namespace doors::shell {

namespace {

// The name is a class in the first table and a path in the second. The key keeps its closing "=",
// because the language tables store their keys with it; without it the lookup finds nothing.
struct KeyOf {
    std::string_view name;
    std::string_view key;
};

// By class.
constexpr KeyOf labelKeys[] = {
    {"Symbol168_2431", "IDS_TR_PLAY="},
    {"drryutfi_2434", "IDS_TR_Title="},
    {"Symbol21copy4_8", "IDS_TR_ARE_YOU_SURE="},
    {"Symbol22copy5_9", "IDS_TR_YES="},
    {"Symbol23copy4_10", "IDS_TR_NO="},
    {"BX_2551", "IDS_TR_LEVEL_1="},
    {"vcgvcg_2554", "IDS_TR_LEVEL_2="},
    {"cxf_2558", "IDS_TR_LEVEL_3="},
    {"cxdf_2561", "IDS_TR_LEVEL_4="},
    {"dfsfds_2564", "IDS_TR_LEVEL_5="},
    {"fgfdg_2567", "IDS_TR_LEVEL_6="},
    {"gdfgdfcdsxf_2615", "IDS_TR_LEVEL_7="},
    {"asdsds_2667", "IDS_TR_LEVEL_8="},
    {"asdsdscopy_2705", "IDS_TR_LEVEL_9="},
    {"asdsdscopy2_2767", "IDS_TR_LEVEL_10="},
    {"asdsdscopy3_2771", "IDS_TR_LEVEL_11="},
    {"asdsdscopy5_2775", "IDS_TR_LEVEL_12="},
    {"asdsdscopy6_2779", "IDS_TR_LEVEL_13="},
    {"astegrdyh_2670", "IDS_TR_COMING_SOON="},
    {"NGD_copy2_2887", "IDS_TR_MORE_GAMES="},
    {"FXDGB_2794", "IDS_TR_OPTION="},
    {"CFGB_2798", "IDS_TR_WALKTHROUGH="},
    {"CGRD_2797", "IDS_TR_MENU="},
    {"NCXH_2799", "IDS_TR_LEVEL_SELECT="},
    {"adgfrshtgj_3643", "IDS_TR_LEVEL_COMPLETED="},
    {"hlhjl_2802", "IDS_TR_LEVEL_SCORE="},
    {"CXGH_2843", "IDS_TR_CONGRATULATION="},
    {"NCXGFB_2842", "IDS_TR_GAME_SCORE="},
    {"NCXHF_2844", "IDS_TR_OVER_ALL_TIME="},
    {"dfdsf_2845", "IDS_TR_NEXT="},
    {"gyfikoj__plo_copy_2888", "IDS_TR_REPLAY="},
    {"RateHeading", "IDS_TR_RATE_THIS_GAME="},
};
constexpr std::string_view soundToggleClass = "CGF_2800";
constexpr std::string_view completedCaptionClass = "rtretert_2801";

// By path from the root.
constexpr KeyOf keySlots[] = {
    {"play_btn", "IDS_TR_PLAY="},
    {"title1", "IDS_TR_Title="},
    {"gamesClose_mc.aru", "IDS_TR_ARE_YOU_SURE="},
    {"gamesClose_mc.yes_btn", "IDS_TR_YES="},
    {"gamesClose_mc.no_btn", "IDS_TR_NO="},
};

}  // namespace

Behaviour Labels::behaviour(std::string_view className) const {
    if (className == soundToggleClass) return [this](Clip& toggle) { startSoundToggle(toggle); };
    if (className == completedCaptionClass) return [this](Clip& caption) { writeCompletedCaption(caption); };
    for (const KeyOf& entry : labelKeys) {
        // The behaviours keep `this`, so these Labels must outlive the clips that run them. The
        // key is copied as a view of a literal, which lasts as long as the program.
        if (entry.name == className) return [this, key = entry.key](Clip& label) { write(label, key); };
    }
    return {};
}

void Labels::rewriteKeySlots(const Clip& root) const {
    for (const auto& [path, key] : keySlots) write(root.child(path), key);
}

void Labels::showRate(const Clip& root) const {
    Clip& rate = root.child("Rate_mc.Rate");
    // The frame number is the language number: language 3 stops the clip on frame 3.
    rate.gotoAndStop(progress_.strloc);
    write(rate, "IDS_TR_RATE_THIS_GAME=");
}

void Labels::write(const Clip& label, std::string_view key) const {
    // The text may have come from the English table, but the language set on the field is still
    // the chosen one.
    setLabel(label, languages_.getLanguage(progress_.strloc, key), language(progress_.strloc));
}

// It says what a click will do.
void Labels::startSoundToggle(Clip& toggle) const {
    // The text is looked up when the frame comes, not here, so it follows the language of that
    // moment.
    toggle.onFrame(1, [this, &toggle] { write(toggle, "IDS_TR_SOUND_OFF="); });
    toggle.onFrame(2, [this, &toggle] { write(toggle, "IDS_TR_SOUND_ON="); });
}

// The tables have captions for the first ten levels only.
void Labels::writeCompletedCaption(const Clip& caption) const {
    write(caption, numbered("IDS_TR_LEVELCOM_", lev_) + "=");
    // An unknown key gives an empty text, even after the English table was tried. Reading the
    // field back is how that is noticed, and the caption without a level number takes its place.
    if (caption.child("txt").text().empty()) write(caption, "IDS_TR_LEVEL_COMPLETED=");
}

void setLabel(const Clip& label, std::string_view text, const Language& language) {
    Clip& txt = label.child("txt");
    txt.setText(std::string(text));
    txt.textFormat().language = language.tag;
}

}  // namespace doors::shell
