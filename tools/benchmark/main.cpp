// benchmark [pictures|program]: how fast and how small the game is. Run it on a quiet machine.
#include <exception>
#include <iostream>
#include <string_view>

#include "tools/benchmark/benchmark.h"

int main(int argc, char** argv) try {
    const std::string_view only = argc > 1 ? argv[1] : "";
    if (only != "program") doors::benchmark::measurePictures();
    if (only != "pictures") doors::benchmark::measureProgram(GAME_PROGRAM);
} catch (const std::exception& failure) {
    std::cerr << "benchmark: " << failure.what() << '\n';
    return 1;
}
