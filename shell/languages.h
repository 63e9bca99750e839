// The 33 languages and their tables. Languages are numbered from 1, which is English.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "stage/device.h"

namespace doors::shell {

inline constexpr int languageCount = 33;
inline constexpr int english = 1;

struct Language {
    std::string_view shownName;
    std::string_view flag;   ///< the label of its frame in the flag picture
    std::string_view table;  ///< its file in lang/
    std::string_view tag;    ///< BCP 47, for the right letter forms
};

const Language& language(int number);

/// The lines `KEY=value` of one table, which must outlive it. Keys include their "=".
class LanguageTable {
public:
    explicit LanguageTable(std::string_view text);

    /// The value of the first line with that key, spaces and all, up to a "|".
    std::optional<std::string_view> find(std::string_view key) const;

private:
    std::map<std::string_view, std::string_view> values_;
};

class Languages {
public:
    explicit Languages(const Device& device);

    /// The key's text in that language; else in English; else the empty text.
    std::string_view getLanguage(int number, std::string_view key) const;

private:
    std::vector<LanguageTable> byteAarray_;  ///< the tables, in the order of the languages
};

}  // namespace doors::shell
