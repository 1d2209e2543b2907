#pragma once

#include "platform/core/ClassWide.h"

/// The kind of machine that the game runs on.
class Host {
public:
    /// Consoles differ in the marks on their pads: letters, shapes, or letters the other way round.
    enum class Kind { DESKTOP, WEB, MOBILE, CONSOLE, SHAPES_CONSOLE, HANDHELD_CONSOLE };

    /// Tests set it to play on another machine.
    static inline Kind& Current = ClassWide(Kind::DESKTOP);

    static bool IsConsole() { return Current >= Kind::CONSOLE; }
    static bool IsMobile() { return Current == Kind::MOBILE; }
};
