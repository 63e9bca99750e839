/*
 * Holds the list of languages and reads their text tables. A language number, less one, is the
 * index both into languageList and into the vector of tables, so the two must keep the same order.
 * A lookup goes to the table of the language asked for and then to the English one.
 */
#include "shell/languages.h"

#include <algorithm>
#include <array>
#include <string>

namespace doors::shell {

namespace {

// clang-format off
constexpr std::array<Language, languageCount> languageList{{
    {"english", "en", "EN", "en"},
    {"português", "pt", "PT", "pt"},
    {"русский", "ru", "RU", "ru"},
    {"Română", "ro", "RO", "ro"},
    {"Deutsche", "rm", "RM", "de"},
    {"italiano", "it", "IT", "it"},
    {"日本語", "jb", "JP", "ja"},
    {"français", "fr", "FR", "fr"},
    {"中文", "ch", "CH", "zh-CN"},
    {"العربية", "ar", "AR", "ar"},
    {"Indonesian", "in", "IN", "id"},
    {"Español", "sp", "SP", "es"},
    {"हिंदी", "hi", "HI", "hi"},
    {"Nederlands", "ne", "NE", "nl"},
    {"한국어", "ko", "KO", "ko"},
    {"čeština", "cz", "CZ", "cs"},
    {"Polskie", "po", "PO", "pl"},
    {"svenska", "sv", "SV", "sv"},
    {"dansk", "da", "DA", "da"},
    {"עִברִית", "he", "HE", "he"},
    {"Türk", "tr", "TR", "tr"},
    {"Tiếng Việt", "vi", "VI", "vi"},
    {"eesti", "ea", "EA", "et"},
    {"Pilipino", "fp", "FP", "fil"},
    {"Ελληνικά", "gk", "GK", "el"},
    {"Kurdî", "kh", "KH", "ku"},
    {"Latvijas", "la", "LA", "lv"},
    {"Malay", "my", "MY", "ms"},
    {"فارسی", "pn", "PN", "fa"},
    {"Српски", "sa", "SA", "sr"},
    {"slovenský", "sk", "SK", "sk"},
    {"ไทย", "ti", "TI", "th"},
    {"український", "un", "UN", "uk"},
}};
// clang-format on

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Number 1 is index 0 and 33 is index 32. Any other number, 0 included, makes at() throw
// std::out_of_range.
const Language& language(int number) {
    return languageList.at(static_cast<std::size_t>(number - 1));
}

LanguageTable::LanguageTable(std::string_view text) {
    // Left in place, the mark would become part of the first line's key, which could then not be
    // found.
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no line break. Then size() + 1 is one more than what is left, and
        // min() keeps the cut within the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        const std::string_view part = line.substr(0, line.find('|'));
        const std::size_t equals = part.find('=');
        // "A=b=c|note" gives the key "A=" and the value "b=c". A line with no "=" before its "|"
        // is skipped, and try_emplace keeps the first value of a repeated key.
        if (equals != std::string_view::npos) values_.try_emplace(part.substr(0, equals + 1), part.substr(equals + 1));
    }
}

std::optional<std::string_view> LanguageTable::find(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

Languages::Languages(const Device& device) {
    for (const Language& each : languageList) {
        byteAarray_.emplace_back(device.file("lang/" + std::string(each.table) + ".txt"));
    }
}

std::string_view Languages::getLanguage(int number, std::string_view key) const {
    for (const int tried : {number, english}) {
        // A key with an empty value counts as found, so it does not fall back to English.
        if (const auto value = byteAarray_.at(static_cast<std::size_t>(tried - 1)).find(key)) return *value;
    }
    return {};
}

}  // namespace doors::shell
