#pragma once

// The one cursor of the whole screen, as the start-up and long operations set
// it: the hourglass over every window, or the default arrow.
class ScreenCursor
{
public:
    static void SetHourglass();
    static void SetDefault();
    static bool IsHourglass();
};
