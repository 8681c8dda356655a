// The clock as seconds, as seconds since the previous reading, and decoded
// into calendar fields. The initialiser has set TZ=GMT00, so the clock is
// read as Greenwich time with no daylight saving.
#include <ctime>
#include "system/system_builtins.h"

namespace {
int32_t diff_mark = 0;  // the clock at the previous get-diff-time

// The whole 64-bit clock: the float is the same as from a 32-bit count until
// 2038 and stays right after it.
time_t now() { return time(nullptr); }
}  // namespace

void time_start() { diff_mark = (int32_t)now(); }

// A float keeps 24 significant bits: today's clock comes back rounded to a
// multiple of 128 seconds.
Cell *subr_get_universal_time(Cell *) { return c_float((float)now()); }

Cell *subr_get_diff_time(Cell *) {
    int32_t t = (int32_t)now();
    uint32_t d = (uint32_t)t - (uint32_t)diff_mark;  // wraps, never overflows
    diff_mark = t;
    return c_fixnum((int16_t)(uint16_t)d);
}

// (second minute hour day month year-1900 weekday nil), Monday = 0.
Cell *subr_get_decoded_time(Cell *) {
    time_t t = now();
    struct tm tm{};
    localtime_r(&t, &tm);
    const int fields[] = {tm.tm_sec,  tm.tm_min,  tm.tm_hour,          tm.tm_mday,
                          tm.tm_mon + 1, tm.tm_year, (tm.tm_wday + 6) % 7};
    Protected list(c_cons(NIL, NIL));
    for (int i = 6; i >= 0; i--) {
        Protected n(c_fixnum((int16_t)fields[i]));
        list.reset(c_cons(n, list));
    }
    return list.give();
}
