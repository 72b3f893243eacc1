#pragma once

// The hourglass over every window while a piece of work runs, put back
// whatever happens. Without a GUI application (headless tests) it does nothing.
class HourglassCursor
{
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor &) = delete;
    HourglassCursor &operator=(const HourglassCursor &) = delete;

private:
    bool m_active;
};
