// Thirteen Doors: the shell and its rooms, on the real device.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include "assets/built_in.h"
#include "nature/random_number.h"
#include "platform/device/sdl_device.h"
#include "platform/pictures/svg_pictures.h"
#include "rooms/room_list.h"
#include "shell/mainclass.h"
#include "stage/stage.h"

// Builds the pictures, the stage, the device and the game in that order, because later ones are
// given references to earlier ones, then stays in the device's loop until it ends.
int main() try {
    using namespace doors;
    platform::SvgPictures pictures(builtInFiles());
    Stage stage(pictures);
    platform::SdlDevice device(stage, builtInFiles());
    shell::Mainclass game(stage, device, rooms::allRooms(), nature::seededSource(std::random_device()()));
    device.run();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    // Unwinding has already destroyed the objects of the try block here, so an opened window is
    // gone before the message appears.
    std::cerr << "thirteen-doors: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
