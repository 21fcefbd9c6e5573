/*
 * Turns the command line into options, builds the game from them, then runs the commands from
 * standard input and writes the results to standard output. A bad option or command ends with exit
 * code 2, other standard exceptions with 1.
 */
#include "tools/playtest/Script.h"

#include <iostream>
#include <span>
#include <sstream>

namespace {

playtest::Options parseOptions(std::span<char*> arguments) {
    playtest::Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string option = arguments[i];
        // A missing value becomes empty text, which fails to parse and so leads to the usage
        // error.
        std::istringstream value(i + 1 < arguments.size() ? arguments[i + 1] : "");
        bool understood = false;
        if (option == "--size") {
            int width = 0;
            int height = 0;
            understood = value >> width && value.get() == 'x' && value >> height && width > 0 && height > 0;
            options.size = {width, height};
        } else if (option == "--seed") {
            understood = !(value >> options.seed).fail();
        } else if (option == "--data") {
            understood = !std::getline(value, options.dataFolder).fail();
        }
        // The value must be read to its end: `640x480` passes, but `640x480px` stops at `p` and is
        // refused.
        if (!understood || !value.eof())
            throw std::invalid_argument("usage: playtest [--size WxH] [--seed N] [--data DIR] < commands");
    }
    return options;
}

} // namespace

int main(int count, char** arguments) {
    // `std::invalid_argument` derives from `std::exception`, so its handler must come first.
    try {
        playtest::Playtest game(parseOptions(std::span(arguments, count).subspan(1)));
        playtest::runScript(game, std::cin, std::cout);
        return 0;
    } catch (const std::invalid_argument& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
