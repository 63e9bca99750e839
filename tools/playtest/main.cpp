// Plays the game without a window: one command a line in, one answer a line out. See docs/playtest.md.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

#include "platform/pictures/painter.h"
#include "platform/store/file_store.h"
#include "shell/settings.h"
#include "tools/playtest/state.h"

namespace doors::playtest {

namespace {

constexpr int largestSide = 8192;
// In milliseconds, which makes about 115 days.
constexpr double longestWait = 1e10;

// The whole text must be used up: "12px" stops at the p and is refused, as are an empty text and a
// value too large for the type. For double, from_chars also accepts "inf" and "nan", which the
// isfinite test turns away.
template <class Number>
Number parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(number))) {
        throw std::invalid_argument("'" + std::string(text) + "' is not a number");
    }
    return number;
}

struct Arguments {
    std::uint64_t seed = 1;
    std::optional<std::string> store;
    int width = 1280;
    int height = 720;
};

// Options come in pairs of name and value. If one is given twice, the later value wins.
Arguments readArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string& option = words[i];
        if (i + 1 == words.size()) throw std::invalid_argument(option + " lacks a value");
        const std::string& value = words[i + 1];
        if (option == "--seed") {
            arguments.seed = parse<std::uint64_t>(value);
        } else if (option == "--store") {
            arguments.store = value;
        } else if (const std::size_t x = value.find('x'); option == "--size" && x != std::string::npos) {
            // For "800x600" x is 3, so the width is read from "800" and the height from "600". A
            // second x would stay in the height's text, and parse would refuse it.
            arguments.width = parse<int>(value.substr(0, x));
            arguments.height = parse<int>(value.substr(x + 1));
        } else {
            throw std::invalid_argument("cannot use " + option + " " + value);
        }
    }
    // Comparing the smaller side with 1 and the larger with largestSide checks both sides against
    // both limits.
    if (std::min(arguments.width, arguments.height) < 1 || std::max(arguments.width, arguments.height) > largestSide) {
        throw std::invalid_argument("the size is out of range");
    }
    return arguments;
}

/// The words of one command, taken from left to right.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    std::string next() {
        std::string word;
        if (!(stream_ >> word)) throw std::invalid_argument("too few words");
        return word;
    }
    /// All that is left, which may hold spaces.
    std::string rest() {
        std::string text = next();
        // next() has already skipped the blanks in front. Blanks at the end are cut here, and so
        // is the '\r' of a Windows line. If only blanks are left, find_last_not_of gives npos,
        // npos + 1 wraps round to 0, and nothing is added.
        if (std::string more; std::getline(stream_, more)) text += more.substr(0, more.find_last_not_of(" \t\r") + 1);
        return text;
    }
    void end() {
        if (std::string word; stream_ >> word) throw std::invalid_argument("too many words");
    }

private:
    std::istringstream stream_;
};

class Player {
public:
    // Without a store folder store_ is null, and the device then falls back on its store in
    // memory.
    explicit Player(const Arguments& arguments)
        : store_(arguments.store ? std::make_unique<platform::FileStore>(*arguments.store, shell::settings::storeName)
                                 : nullptr),
          game_({.seed = arguments.seed, .store = store_.get()}),
          painter_(arguments.width, arguments.height) {}

    std::string answer(Words words) {
        const std::string command = words.next();
        if (command == "state") {
            words.end();
            return stateOf(game_);
        }
        if (command == "draw") {
            words.end();
            painter_.paint(game_.stage());
        } else if (command == "shot") {
            // Taken with rest(), so that the file's name may hold spaces.
            const std::string file = words.rest();
            painter_.paint(game_.stage());
            painter_.writePng(file);
        } else {
            // The words are parsed first and the event runs last, so a line with a bad number or a
            // word too many leaves the game as it was. After the game has quit, lines are still
            // checked in this way, and good ones are answered with "ok".
            const Handler event = readEvent(command, words);
            words.end();
            // A game that has quit hears nothing more.
            if (!game_.device().ended) event();
        }
        return "ok";
    }

private:
    Handler readEvent(const std::string& command, Words& words) {
        Stage& stage = game_.stage();
        // Braces evaluate their parts from left to right, so the first word is x and the second y.
        // Arguments in parentheses would have no such fixed order.
        const auto point = [&words] { return Point{parse<double>(words.next()), parse<double>(words.next())}; };
        // The capture at = point() reads the words now, while the function is being made; the
        // touch waits until it is called.
        if (command == "down") return [&stage, at = point()] { stage.pointerDown(at); };
        if (command == "move") return [&stage, to = point()] { stage.pointerMove(to); };
        if (command == "up") return [&stage, at = point()] { stage.pointerUp(at); };
        if (command == "tap") return [this, at = point()] { game_.tap(at); };
        if (command == "back") return [&stage] { stage.backKey(); };
        if (command == "blur") return [&stage] { stage.setFocus(false); };
        if (command == "focus") return [&stage] { stage.setFocus(true); };
        if (command == "wait") {
            const auto time = parse<double>(words.next());
            // parse has already refused "nan", which would slip through both comparisons.
            if (time < 0 || time > longestWait) throw std::invalid_argument("the time is out of range");
            // Rounded to a whole number: 0.4 waits 0 and 0.5 waits 1.
            return [this, time] { game_.wait(Millis(std::llround(time))); };
        }
        throw std::invalid_argument("unknown command '" + command + "'");
    }

    // Must stay above game_: members are destroyed in reverse order, and the game's device keeps a
    // reference to this store.
    std::unique_ptr<Store> store_;
    HeadlessGame game_;
    platform::Painter painter_;
};

void play(const Arguments& arguments) {
    Player player(arguments);
    for (std::string line; std::getline(std::cin, line);) {
        // An error costs only its own line, and the same game goes on with the next. Even an empty
        // line gets an answer, "error: too few words". A failure to build the player is not caught
        // here and ends the program.
        try {
            // std::endl flushes, so a program at the other end of a pipe can wait for this answer
            // before it sends more.
            std::cout << player.answer(Words(line)) << std::endl;
        } catch (const std::exception& error) {
            std::string why = error.what();
            // A message of several lines would break the rule of one answer a line.
            std::ranges::replace(why, '\n', ' ');
            std::cout << "error: " << why << std::endl;
        }
    }
}

}  // namespace

}  // namespace doors::playtest

int main(int argc, char** argv) {
    try {
        doors::playtest::play(doors::playtest::readArguments({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << "\nusage: playtest [--seed N] [--store DIR] [--size WxH]\n";
        return 2;
    }
}
