#pragma once

#include <exception>

// Ends the running command after its own message: nothing else reports it.
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "silent abort"; }
};
