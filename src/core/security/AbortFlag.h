#pragma once

// The security module's abort flag: every fatal path of the start-up (the
// database checks, the login, the main window's creation) sets it, and the
// program body reads it after the stages that can fail. False at load.
class AbortFlag
{
public:
    static bool IsSet() { return s_set; }
    static void Set() { s_set = true; }
    // For a new start in the same process (tests).
    static void Clear() { s_set = false; }

private:
    static inline bool s_set = false;
};
