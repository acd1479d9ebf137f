// halvex-replay: sends a recorded stream or synthetic laps to a UDP port at
// the stream's pace. See tools/replay for the options.

#include "replay_file.h"
#include "replay_sender.h"
#include "synthetic_laps.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace halvex;

constexpr const char* kUsage =
    "usage: halvex-replay [--host ADDRESS] [--port PORT] [--speed FACTOR] [--write FILE]\n"
    "                     (--file FILE | --game GAME [--laps N] [--lap-seconds S] [--rate HZ])\n"
    "  GAME: forzaMotorsport, forzaHorizon5, f125, projectMotorRacing\n"
    "  --host  IPv4 address to send to (127.0.0.1)\n"
    "  --port  UDP port (5300)\n"
    "  --speed 2 plays twice as fast (1)\n"
    "  --write stores the stream in FILE instead of sending it\n"
    "  Synthetic laps begin with a few seconds on the grid, where an automatic\n"
    "  recording starts (Forza Horizon 5 is never recorded).\n";

// What parse() returns: exactly one of file and game is set, and speed is above 0. Port, lap
// count, lap length and rate are passed on without a range check; UdpSender and syntheticLaps()
// check them.
struct Options {
    std::string host = "127.0.0.1";
    int port = 5300;
    double speed = 1.0;
    std::optional<std::string> file;
    std::optional<model::GameId> game;
    std::optional<std::string> write;
    // A race start first, as the game sends one, so that an automatic
    // recording keeps every lap.
    replay::SyntheticLapOptions laps{.raceStart = true};
};

// Exits with 2, which sets a bad command line apart from main's 1 for a failed run. Being noreturn
// lets number() end in this call without returning a value.
[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "halvex-replay: " << problem << "\n" << kUsage;
    std::exit(2);
}

double number(const std::string& option, const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        // stod stops at the first character it cannot use: "1.5x" gives 1.5 with used at 3 of 4
        // characters, and is refused. Empty or out-of-range text throws and ends in the same
        // message.
        if (used == text.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    usage(option + " needs a number, not \"" + text + "\"");
}

int whole(const std::string& option, const std::string& text) {
    const double value = number(option, text);
    // Takes any spelling of a whole value, such as 3.0 or 3e1; 2.5 is cut to 2, which differs from
    // it, and is refused.
    if (value != static_cast<double>(static_cast<int>(value))) {
        usage(option + " needs a whole number");
    }
    return static_cast<int>(value);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        }
        // Help is the one option without a value, so it is handled before this check; any other
        // argument takes the next one, whatever that looks like.
        if (i + 1 >= argc) {
            usage(arg + " needs a value");
        }
        const std::string value = argv[++i];
        if (arg == "--host") {
            o.host = value;
        } else if (arg == "--port") {
            o.port = whole(arg, value);
        } else if (arg == "--speed") {
            o.speed = number(arg, value);
            // Written as a negation so that nan, which stod reads, is refused as well: a
            // comparison with it is false.
            if (!(o.speed > 0.0)) {
                usage("--speed must be above 0");
            }
        } else if (arg == "--file") {
            o.file = value;
        } else if (arg == "--write") {
            o.write = value;
        } else if (arg == "--game") {
            o.game = model::enumFromName<model::GameId>(value);
            if (!o.game) {
                usage("no game \"" + value + "\"");
            }
        } else if (arg == "--laps") {
            o.laps.laps = whole(arg, value);
        } else if (arg == "--lap-seconds") {
            o.laps.lapSeconds = number(arg, value);
        } else if (arg == "--rate") {
            o.laps.rate = whole(arg, value);
        } else {
            usage("unknown option " + arg);
        }
    }
    // Equal when both or neither is given. main relies on this when it dereferences o.game as soon
    // as o.file is empty.
    if (o.file.has_value() == o.game.has_value()) {
        usage("give either --file or --game");
    }
    return o;
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    try {
        const auto stream = o.file ? replay::readStreamFile(*o.file) : replay::syntheticLaps(*o.game, o.laps);
        if (o.write) {
            replay::writeStreamFile(*o.write, stream);
            std::cout << "halvex-replay: " << stream.size() << " datagrams written to " << *o.write << "\n";
            return 0;
        }
        replay::UdpSender sender(o.host, o.port);
        // Taken after the sender is made, so that opening the socket uses up none of the stream's
        // time.
        const auto start = std::chrono::steady_clock::now();
        replay::ReplayPace pace;
        pace.speed = o.speed;
        // Waits for a fixed moment counted from start, not for a gap after the last datagram, so
        // delays do not add up; a moment already past returns at once.
        pace.waitUntil = [start](std::chrono::microseconds at) { std::this_thread::sleep_until(start + at); };
        std::cout << "halvex-replay: sending " << stream.size() << " datagrams to " << o.host << ":" << o.port
                  << std::endl;
        const auto sent = replay::replayStream(stream, pace, [&](auto bytes) { sender.send(bytes); });
        std::cout << "halvex-replay: " << sent << " datagrams sent\n";
    } catch (const std::exception& e) {
        std::cerr << "halvex-replay: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
