#pragma once

// The program Quorvelle: its services, its modules in their start-up order,
// and the message loop.
class ProgramBody
{
public:
    static int Run();
};
