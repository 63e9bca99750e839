/*
 * Checks which folder is chosen for a program's data as XDG_DATA_HOME and HOME vary. Each case
 * sets both variables for one turn of the loop and has them put back at its end.
 */
#include "platform/store/data_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace doors::platform {
namespace {

namespace fs = std::filesystem;

/// Sets or unsets a variable of the environment for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, since setenv may invalidate the pointer that
        // getenv gave.
        if (const char* before = std::getenv(name)) before_ = before;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    // Empty if the variable was not set, which is not the same as set to an empty text.
    std::optional<std::string> before_;
};

TEST(DataFolder, ComesFromTheEnvironmentOrElseTheUserDatabase) {
    const passwd* user = getpwuid(getuid());
    // The first three cases expect a path below this home, so they need an absolute one.
    if (!user || !fs::path(user->pw_dir).is_absolute()) GTEST_SKIP() << "this user has no home folder";
    const fs::path home = user->pw_dir;
    struct Case {
        const char* dataHome;
        const char* home;
        fs::path folder;
    };
    // A null pointer unsets the variable. Empty and relative values count as unset: "data" with
    // "/elsewhere" falls through to HOME.
    for (const auto& [dataHome, homeVariable, folder] : std::vector<Case>{
             {nullptr, nullptr, home / ".local/share/game"},
             {"", "", home / ".local/share/game"},
             {"data", "home", home / ".local/share/game"},
             {"data", "/elsewhere", "/elsewhere/.local/share/game"},
             {"/data", "/elsewhere", "/data/game"},
         }) {
        const Variable first("XDG_DATA_HOME", dataHome);
        const Variable second("HOME", homeVariable);
        EXPECT_EQ(dataFolder("game"), folder)
            << (dataHome ? dataHome : "unset") << ", " << (homeVariable ? homeVariable : "unset");
    }
}

}  // namespace
}  // namespace doors::platform
