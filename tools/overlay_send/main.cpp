// halvex-overlay-send: sends hand-made overlay datagrams, built by the main
// process's own writer, to a running overlay, for checking it by hand.
//
//     halvex-overlay-send [--to ADDRESS:PORT] [--game fm|fh5|f1|pmr|lmu]
//                         [--count N] [--interval MS] [NAME=VALUE ...]
//
// The overlay listens on 127.0.0.1:55000 unless HALVEX_OVERLAY_ENDPOINT says
// otherwise; --to overrides both. With --count above 1 the datagrams go out
// --interval ms apart (16 by default) and `currentLap` grows with the time.

#include "live/overlay_datagram.h"
#include "model/crash_reporter.h"
#include "telemetry/telemetry_overlay_snapshot.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using halvex::model::GameId;

// Goes to standard output for --help and to standard error when an argument cannot be used. The
// names are written out by hand, so a name added to or removed from the tables in apply has to be
// changed here too.
constexpr const char* kUsage =
    "usage: halvex-overlay-send [--to ADDRESS:PORT] [--game fm|fh5|f1|pmr|lmu] [--count N] [--interval MS]\n"
    "                           [NAME=VALUE ...]\n"
    "names: lap position track car gear sector raceOn (integers); rpm maxRpm speed throttle brake power\n"
    "       fuel distance currentLap lastLap delta wearPerLap (numbers); wear=FL,FR,RL,RR; sectors=S1,S2,S3\n"
    "       (the lap's completed sectors); lastSectors=S1,S2,S3; F1 25: totalLaps session compound\n"
    "       trackLength pit; Project Motor Racing: radar=LATERAL,LONGITUDINAL (one car ahead or beside, "
    "after the player)\n";

// Parses the whole text as one floating-point number. A string_view need not end in a null
// character and strtod needs one, hence the copy.
std::optional<double> number(std::string_view text) {
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The end pointer must reach the end of the copy, so "12x" is refused because parsing stops at
    // the x. Empty text needs its own test: there the end pointer equals the start, which is also
    // the end.
    if (copy.empty() || end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    return value;
}

// Stricter than number: from_chars takes no leading space or plus sign. "3.5" fails because
// parsing stops at the dot, and a value too large for 64 bits fails through ec.
std::optional<std::int64_t> integer(std::string_view text) {
    std::int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Splits at commas and succeeds only if each piece is a number and there are exactly count of
// them, so callers can index the result without checking its size.
std::optional<std::vector<double>> numbers(std::string_view text, std::size_t count) {
    std::vector<double> values;
    std::size_t start = 0;
    // The test is <= so that a trailing comma still yields a last, empty piece. For "1,2," start
    // becomes 4, equal to the size, and number refuses the empty piece; with < the text would pass
    // as two values.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto piece =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const auto value = number(piece);
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (values.size() != count) {
        return std::nullopt;
    }
    return values;
}

std::optional<GameId> gameNamed(std::string_view name) {
    const std::map<std::string_view, GameId> games{{"fm", GameId::forzaMotorsport},
                                                   {"fh5", GameId::forzaHorizon5},
                                                   {"f1", GameId::f125},
                                                   {"pmr", GameId::projectMotorRacing},
                                                   {"lmu", GameId::lmu}};
    const auto it = games.find(name);
    return it == games.end() ? std::nullopt : std::optional(it->second);
}

// The address stays as text and the port in host byte order until main turns both into a socket
// address.
struct Endpoint {
    std::string address = "127.0.0.1";
    std::uint16_t port = 55000;
};

// Splits at the last colon and checks only the port. The address part may be anything here, even
// empty; main refuses it later if inet_pton cannot read it.
std::optional<Endpoint> endpointFrom(std::string_view text) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto port = integer(text.substr(colon + 1));
    // The range is checked on the 64-bit value, before the cast to 16 bits, where 65536 would wrap
    // to 0.
    if (!port || *port < 1 || *port > 65535) {
        return std::nullopt;
    }
    return Endpoint{std::string(text.substr(0, colon)), static_cast<std::uint16_t>(*port)};
}

// Everything the command line decides. parse fills it and main reads it; radar cars are gathered
// in a plain list here because the context takes a callable, which main builds once the list is
// complete.
struct Options {
    Endpoint to;
    GameId game = GameId::forzaMotorsport;
    int count = 1;
    int intervalMs = 16;
    halvex::telemetry::TelemetryOverlaySnapshot snapshot;
    halvex::live::OverlayDatagramContext context;
    std::vector<halvex::live::OverlayRadarVehicle> radar;
};

// Applies one NAME=VALUE; false when the name or the value is not understood.
bool apply(Options& o, std::string_view name, std::string_view value) {
    auto& s = o.snapshot;
    auto& f1 = o.context.f1;
    // The tables map names to pointers into this Options object and are rebuilt on each call, so
    // the pointers never outlive the object they point into.
    const std::map<std::string_view, std::int64_t*> integers{
        {"lap", &s.lapNumber},      {"position", &s.racePosition},
        {"track", &s.trackOrdinal}, {"car", &s.carOrdinal},
        {"gear", &s.gear},          {"sector", &s.currentSector}};
    const std::map<std::string_view, double*> reals{{"rpm", &s.rpm},
                                                    {"maxRpm", &s.maxRpm},
                                                    {"speed", &s.speed},
                                                    {"throttle", &s.accel},
                                                    {"brake", &s.brake},
                                                    {"power", &s.power},
                                                    {"fuel", &s.fuel},
                                                    {"distance", &s.distanceTraveled},
                                                    {"currentLap", &s.currentLap},
                                                    {"lastLap", &s.lastLap},
                                                    {"wearPerLap", &s.tireWearPerLap},
                                                    {"delta", &o.context.live.liveDelta}};
    if (const auto it = integers.find(name); it != integers.end()) {
        const auto v = integer(value);
        // The comma expression makes the result true whatever number was stored, so gear=0 counts
        // as success. When parsing failed, && stops before the assignment and the field keeps its
        // old value.
        return v && (*it->second = *v, true);
    }
    if (const auto it = reals.find(name); it != reals.end()) {
        const auto v = number(value);
        return v && (*it->second = *v, true);
    }
    if (name == "raceOn") {
        const auto v = integer(value);
        return v && (s.isRaceOn = *v != 0, true);
    }
    if (name == "wear") {
        const auto v = numbers(value, 4);
        if (!v) {
            return false;
        }
        s.tireWearFrontLeft = (*v)[0];
        s.tireWearFrontRight = (*v)[1];
        s.tireWearRearLeft = (*v)[2];
        s.tireWearRearRight = (*v)[3];
        return true;
    }
    // Both names need exactly three numbers but fill different fields: sectors sets
    // completedSectorTimes, lastSectors sets gameSectorTimes.
    if (name == "sectors" || name == "lastSectors") {
        const auto v = numbers(value, 3);
        if (!v) {
            return false;
        }
        if (name == "sectors") {
            s.completedSectorTimes = {(*v)[0], (*v)[1], (*v)[2]};
        } else {
            s.gameSectorTimes = *v;
        }
        return true;
    }
    // May be given several times; each use adds one more car to the list.
    if (name == "radar") {
        const auto v = numbers(value, 2);
        if (!v) {
            return false;
        }
        // The game's list starts with the player's own car, as the adapter's does.
        if (o.radar.empty()) {
            o.radar.push_back({.lateral = 0.0,
                               .longitudinal = 0.0,
                               .isPlayer = true,
                               .relativeHeading = 0.0,
                               .participantId = 1,
                               .length = 4.5,
                               .width = 1.9});
        }
        // The id is worked out before the car is added, so it equals the car's place in the list
        // counted from 1. The player holds 1, the first radar= car finds one entry and gets 2, the
        // next gets 3.
        o.radar.push_back({.lateral = (*v)[0],
                           .longitudinal = (*v)[1],
                           .isPlayer = false,
                           .relativeHeading = 0.0,
                           .participantId = static_cast<std::int64_t>(o.radar.size() + 1),
                           .length = 4.5,
                           .width = 1.9});
        return true;
    }
    // These setters take their target as an argument instead of holding a pointer, because the
    // optional F1 values may not exist yet when the table is built.
    const std::map<std::string_view, std::function<bool(halvex::live::OverlayF1Values&)>> f1Fields{
        {"totalLaps",
         [&](auto& t) {
             const auto v = integer(value);
             return v && (t.totalLaps = *v, true);
         }},
        {"session",
         [&](auto& t) {
             const auto v = integer(value);
             return v && (t.sessionType = *v, true);
         }},
        {"compound",
         [&](auto& t) {
             const auto v = integer(value);
             return v && (t.visualTyreCompound = *v, true);
         }},
        {"trackLength",
         [&](auto& t) {
             const auto v = number(value);
             return v && (t.trackLengthMeters = *v, true);
         }},
        {"pit", [&](auto& t) {
             const auto v = integer(value);
             return v && (t.pitStatus = *v, true);
         }}};
    if (const auto it = f1Fields.find(name); it != f1Fields.end()) {
        // Created only once the name is known to be an F1 one, so other names leave the optional
        // empty. Later F1 names find it present and add to it, keeping what earlier ones set.
        if (!f1) {
            f1 = halvex::live::OverlayF1Values{};
        }
        return it->second(*f1);
    }
    return false;
}

// Builds the options in layers, later ones winning: defaults, then the environment's endpoint,
// then the arguments from left to right. An empty result means the reason or the usage text has
// already been printed.
std::optional<Options> parse(int argc, char** argv) {
    Options o;
    // An empty variable counts as unset, and one that endpointFrom cannot read leaves the default
    // endpoint in place.
    if (const char* env = std::getenv("HALVEX_OVERLAY_ENDPOINT"); env != nullptr && *env != '\0') {
        if (const auto e = endpointFrom(env)) {
            o.to = *e;
        }
    }
    auto& s = o.snapshot;
    // Starting values, so that a run without any NAME=VALUE still has a filled snapshot. They must
    // be set before the loop, or they would overwrite what the arguments ask for.
    s.isRaceOn = true;
    s.lapNumber = 1;
    s.racePosition = 1;
    s.trackOrdinal = 530;
    s.carOrdinal = 2352;
    s.gear = 3;
    s.rpm = 6500.0;
    s.maxRpm = 8500.0;
    s.speed = 120.0;
    s.accel = 200.0;
    s.fuel = 0.75;
    s.distanceTraveled = 0.5;
    s.currentLap = 30.0;
    s.currentSector = 1;
    s.tireLifeLaps = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the following argument as an option's value and moves i past it, so the loop does
        // not read it again as an argument of its own. At the end of the list it returns nothing
        // and leaves i alone.
        auto next = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        }
        if (arg == "--to") {
            const auto v = next();
            const auto e = v ? endpointFrom(*v) : std::nullopt;
            if (!e) {
                std::cerr << "halvex-overlay-send: --to needs ADDRESS:PORT\n";
                return std::nullopt;
            }
            o.to = *e;
        } else if (arg == "--game") {
            const auto v = next();
            const auto g = v ? gameNamed(*v) : std::nullopt;
            if (!g) {
                std::cerr << "halvex-overlay-send: --game needs fm, fh5, f1, pmr or lmu\n";
                return std::nullopt;
            }
            o.game = *g;
        } else if (arg == "--count" || arg == "--interval") {
            const auto v = next();
            const auto n = v ? integer(*v) : std::nullopt;
            // The bounds also keep the later cast to int in range. Zero is refused for both
            // options, so at least one datagram is sent.
            if (!n || *n < 1 || *n > 1'000'000) {
                std::cerr << "halvex-overlay-send: " << arg << " needs a whole number from 1\n";
                return std::nullopt;
            }
            (arg == "--count" ? o.count : o.intervalMs) = static_cast<int>(*n);
        } else if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            // The split is at the first equals sign, so any further ones belong to the value. An
            // option written as --count=5 also lands here and is refused, since apply knows no
            // such name.
            if (!apply(o, arg.substr(0, eq), arg.substr(eq + 1))) {
                std::cerr << "halvex-overlay-send: cannot use " << arg << "\n" << kUsage;
                return std::nullopt;
            }
        } else {
            std::cerr << kUsage;
            return std::nullopt;
        }
    }
    // Copied after the loop because --game may stand anywhere among the arguments.
    o.context.game = o.game;
    o.context.live.tireLifeLaps = -1;
    return o;
}

} // namespace

int main(int argc, char** argv) {
    // Exit status 2 stands for arguments or an address that cannot be used, 1 for a failure while
    // opening the socket, building or sending.
    auto options = parse(argc, argv);
    if (!options) {
        return 2;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(options->to.port);
    // inet_pton reads only dotted IPv4 addresses and looks up no names, so "localhost" is refused
    // here.
    if (inet_pton(AF_INET, options->to.address.c_str(), &to.sin_addr) != 1) {
        std::cerr << "halvex-overlay-send: not an IPv4 address: " << options->to.address << "\n";
        return 2;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        std::cerr << "halvex-overlay-send: no UDP socket: " << std::strerror(errno) << "\n";
        return 1;
    }
    if (!options->radar.empty()) {
        // The callable holds its own copy of the list and hands out a fresh copy on each call.
        // Without radar= arguments the context's radar member is left as it was.
        options->context.radar = [cars = options->radar] { return cars; };
    }
    // One builder serves the whole run. Its messages go to standard error, which leaves standard
    // output to the closing summary.
    halvex::live::OverlayDatagramBuilder builder([](std::string_view line) { std::cerr << line << "\n"; },
                                                 std::make_shared<halvex::model::NullCrashReporter>());
    const double startLap = options->snapshot.currentLap;
    for (int i = 0; i < options->count; ++i) {
        // Computed from the saved start each time, so rounding does not pile up over many
        // datagrams. With a start of 30.0 and 16 ms, the third datagram (i = 2) carries 30.032.
        // Dividing by 1000.0 rather than 1000 keeps the fraction.
        options->snapshot.currentLap = startLap + i * options->intervalMs / 1000.0;
        const auto datagram = builder.build(options->snapshot, options->context);
        if (datagram.empty()) {
            std::cerr << "halvex-overlay-send: the datagram could not be built\n";
            ::close(fd);
            return 1;
        }
        // Success means the system accepted the datagram for sending; UDP does not confirm that an
        // overlay received it.
        if (::sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                     sizeof(to)) < 0) {
            std::cerr << "halvex-overlay-send: sending failed: " << std::strerror(errno) << "\n";
            ::close(fd);
            return 1;
        }
        // Waits only between datagrams: a count of 3 sleeps twice, and a count of 1 ends without
        // waiting.
        if (i + 1 < options->count) {
            std::this_thread::sleep_for(std::chrono::milliseconds(options->intervalMs));
        }
    }
    // Reached only when each datagram was sent, so the count asked for is also the count sent.
    std::cout << "halvex-overlay-send: " << options->count << " datagram(s) of "
              << halvex::live::overlayDatagramLength(options->game) << " bytes to " << options->to.address
              << ":" << options->to.port << "\n";
    ::close(fd);
    return 0;
}
