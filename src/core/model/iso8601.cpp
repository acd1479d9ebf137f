/*
 * Turns time points into ISO 8601 text and back. Both formatters first round down to whole
 * microseconds and then split the value into calendar fields, one through chrono's UTC calendar,
 * the other through the system's time zone. The parser walks the text once from left to right with
 * a cursor, gathers the fields as plain integers and checks the date and clock ranges before it
 * builds a time. Text with a zone is computed directly in UTC; text without one goes through
 * mktime.
 */
#include "model/iso8601.h"

#include <cstdio>
#include <ctime>

namespace halvex::model {

namespace {

using namespace std::chrono;

// A read position over text it does not own, so the viewed characters must outlive it. At the end
// peek() gives '\0', which is neither a digit nor a separator, so the readers stop there without
// bounds checks of their own. For the same reason take() must not be asked for '\0'.
class Cursor {
public:
    explicit Cursor(std::string_view text)
        : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    bool take(char c) {
        if (peek() == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    // Exactly `count` digits.
    std::optional<int> digits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (!isDigit(peek())) {
                // Digits read before the failure stay consumed, so a caller has to give up rather
                // than try another reading from here.
                return std::nullopt;
            }
            value = value * 10 + (text_[pos_++] - '0');
        }
        return value;
    }
    // One or more digits, of which the first six are kept as microseconds.
    std::optional<int> fractionMicros() {
        if (!isDigit(peek())) {
            return std::nullopt;
        }
        int micros = 0;
        int kept = 0;
        while (isDigit(peek())) {
            if (kept < 6) {
                micros = micros * 10 + (text_[pos_] - '0');
                ++kept;
            }
            ++pos_;
        }
        // Pads a short fraction to six places: "5" leaves 5 with one digit kept and becomes
        // 500000, while "1234567" was already cut to 123456.
        for (; kept < 6; ++kept) {
            micros *= 10;
        }
        return micros;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::string formatIso8601Utc(TimePoint time) {
    // floor rounds toward the past, also before 1970, so the time of day below is never negative:
    // one microsecond before the epoch is the previous day at 23:59:59.999999.
    const auto micros = floor<microseconds>(time);
    const auto day = floor<days>(micros);
    const year_month_day date{day};
    const hh_mm_ss clock{micros - day};
    const auto fraction = clock.subseconds().count();
    char buffer[40];
    const int millis = static_cast<int>(fraction / 1000);
    const int rest = static_cast<int>(fraction % 1000);
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), millis);
    std::string text = buffer;
    // The three further digits follow the milliseconds directly: a fraction of 7042 gives 7 and
    // 42, written as ".007" and then "042".
    if (rest != 0) {
        std::snprintf(buffer, sizeof buffer, "%03d", rest);
        text += buffer;
    }
    return text + "Z";
}

std::string formatIso8601Local(TimePoint time, int fractionDigits) {
    const auto micros = floor<microseconds>(time).time_since_epoch().count();
    auto secs = static_cast<std::time_t>(micros / 1'000'000);
    auto fraction = micros % 1'000'000;
    // Division truncates toward zero, so a time before 1970 leaves a negative fraction. Borrowing
    // one second repairs it: -1 microsecond becomes second -1 with fraction 999999.
    if (fraction < 0) {
        fraction += 1'000'000;
        --secs;
    }
    std::tm local{};
    localtime_r(&secs, &local);
    const bool millisOnly = fractionDigits <= 3;
    char buffer[96]; // room for any int the fields can hold
    std::snprintf(buffer, sizeof buffer,
                  millisOnly ? "%04d-%02d-%02dT%02d:%02d:%02d.%03lld"
                             : "%04d-%02d-%02dT%02d:%02d:%02d.%06lld",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<long long>(millisOnly ? fraction / 1000 : fraction));
    return buffer;
}

std::optional<TimePoint> parseIso8601(std::string_view text) {
    Cursor in(text);
    const auto y = in.digits(4);
    const bool dashed = in.take('-');
    const auto mo = in.digits(2);
    // The first dash decides the form: with it the second is required, so "2025-0309" is refused.
    if (dashed && !in.take('-')) {
        return std::nullopt;
    }
    const auto d = in.digits(2);
    if (!y || !mo || !d) {
        return std::nullopt;
    }
    // The casts come after the check above because an empty optional must not be read; ok() also
    // knows leap years and refuses 29 February 2025.
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    if (!date.ok()) {
        return std::nullopt;
    }

    int hour = 0;
    int minute = 0;
    int second = 0;
    int micros = 0;
    bool hasZone = false;
    int offsetMinutes = 0;
    if (in.take('T') || in.take(' ')) {
        const auto h = in.digits(2);
        if (!h) {
            return std::nullopt;
        }
        hour = *h;
        const bool colons = in.take(':');
        if (colons || Cursor::isDigit(in.peek())) {
            const auto mi = in.digits(2);
            if (!mi) {
                return std::nullopt;
            }
            minute = *mi;
            const bool secondColon = in.take(':');
            // Without a colon, seconds are read only if the minutes had none either. In "14:0507"
            // the "07" is therefore left over and the end check below refuses the text.
            if (secondColon || (!colons && Cursor::isDigit(in.peek()))) {
                const auto s = in.digits(2);
                if (!s) {
                    return std::nullopt;
                }
                second = *s;
                if (in.take('.') || in.take(',')) {
                    const auto f = in.fractionMicros();
                    if (!f) {
                        return std::nullopt;
                    }
                    micros = *f;
                }
            }
        }
        in.take(' ');
        if (in.take('Z') || in.take('z')) {
            hasZone = true;
        } else if (const char sign = in.peek(); sign == '+' || sign == '-') {
            in.take(sign);
            const auto oh = in.digits(2);
            if (!oh) {
                return std::nullopt;
            }
            int om = 0;
            if (in.take(':') || Cursor::isDigit(in.peek())) {
                const auto m = in.digits(2);
                if (!m || *m > 59) {
                    return std::nullopt;
                }
                om = *m;
            }
            hasZone = true;
            // The sign covers hours and minutes together: "-05:30" is -(5 * 60 + 30) = -330. The
            // offset is later subtracted, so 14:05 at "+05:30" becomes 08:35 UTC.
            offsetMinutes = (sign == '-' ? -1 : 1) * (*oh * 60 + om);
        }
    }
    // Leftover text of any kind fails here, as does second 60. A date alone passes with its zeros
    // and means local midnight.
    if (!in.atEnd() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }

    const auto timeOfDay = hours{hour} + minutes{minute} + seconds{second} + microseconds{micros};
    if (hasZone) {
        const sys_time<microseconds> utc = sys_days{date} + timeOfDay - minutes{offsetMinutes};
        return time_point_cast<system_clock::duration>(utc);
    }
    std::tm local{};
    local.tm_year = *y - 1900;
    local.tm_mon = *mo - 1;
    local.tm_mday = *d;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value makes mktime work out itself whether daylight saving time applies on that
    // date.
    local.tm_isdst = -1;
    const std::time_t epochSeconds = std::mktime(&local);
    if (epochSeconds == static_cast<std::time_t>(-1)) {
        return std::nullopt;
    }
    return system_clock::from_time_t(epochSeconds) + microseconds{micros};
}

} // namespace halvex::model
