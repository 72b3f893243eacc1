#pragma once

class MessageService;
class ProcessService;
class ClockService;
class ClipboardService;

// The platform services a data module or form may use. The program body
// fills it with the real services; tests fill it with the doubles.
struct AppServices
{
    MessageService *messages = nullptr;
    ProcessService *processes = nullptr;
    ClockService *clock = nullptr;
    ClipboardService *clipboard = nullptr;
};
