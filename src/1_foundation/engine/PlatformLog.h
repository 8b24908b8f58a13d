#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "1_foundation/engine/Event.h"

namespace Velmora::Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

// One message as the platform log delivers it to its listeners.
struct LogMessage {
    LogType type = LogType::Log;
    std::string text;
    std::string stackTrace;
    std::string context;
};

// The platform log: every message of the game goes through Write, and OnMessage hands each one,
// with its type and stack trace, to listeners such as the game's logger and bug reports.
// Messages are echoed to standard error unless echo is turned off.
class PlatformLog {
public:
    static void Write(LogType type, std::string_view text, std::string_view context = {});
    // Logs a failed check and returns: game logic reports and goes on.
    static void Assert(std::string_view message, std::string_view context = {});
    static Event<const LogMessage&>& OnMessage();

    // From this call on, messages written on the calling thread are appended to `_messages`
    // instead of being delivered (none stops that). A worker thread keeps its messages so, and
    // the main thread hands each to Deliver: listeners only ever run on the main thread.
    static void KeepOnThisThread(std::vector<LogMessage>* _messages);
    // Echoes and delivers a message that was kept.
    static void Deliver(const LogMessage& _message);

    // Whether messages are also printed to standard error (on by default).
    static void SetEcho(bool echo);
    static const char* TypeName(LogType type);
    static void Reset();
};

}  // namespace Velmora::Engine
