#pragma once

#include <string>
#include <string_view>

/// A moment on the player's own calendar and clock.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime Now();

    /// Fills in yyyy, MMMM (the month's English name), MM, dd, HH, mm and ss; any other character stays as it is.
    std::string Format(std::string_view pattern) const;
};
