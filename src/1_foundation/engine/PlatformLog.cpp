/*
 * Turns log calls into messages, then either stores them for the calling thread or delivers them:
 * an echo to standard error followed by the listeners. Write builds the message and picks the
 * route; Deliver is the common end of both. Listeners, echo switch and nesting depth are one
 * process-wide state without a lock, while the redirection is kept per thread.
 */
#include "1_foundation/engine/PlatformLog.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>

namespace Velmora::Engine {

namespace {

struct LogState {
    Event<const LogMessage&> onMessage;
    bool echo = true;
    // How many Deliver calls are currently inside the listeners; above zero, further messages are
    // echoed but not raised.
    int depth = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

// Where the calling thread keeps its messages; none delivers them at once.
std::vector<LogMessage>*& KeptMessages() {
    // Being thread_local, a redirection set on a worker leaves the other threads delivering
    // directly.
    thread_local std::vector<LogMessage>* kept = nullptr;
    return kept;
}

std::string CaptureStackTrace() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    std::string trace;
    // backtrace_symbols returns null when it cannot allocate; the message then goes out with an
    // empty trace.
    if (symbols == nullptr) return trace;
    // With 10 captured frames this gives 8 lines, from frame 2 to frame 9.
    for (int i = 2; i < count; ++i) {  // skip this helper and Write
        trace += symbols[i];
        trace += '\n';
    }
    // The array and its strings are one malloc block, so a single free releases them all.
    std::free(symbols);
    return trace;
}

}  // namespace

const char* PlatformLog::TypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an int.
    return "Log";
}

void PlatformLog::Write(LogType type, std::string_view text, std::string_view context) {
    LogMessage message;
    message.type = type;
    message.text = std::string(text);
    message.context = std::string(context);
    // The trace is taken here and not in Deliver, so a kept message still shows the stack of the
    // thread that logged it.
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) {
        message.stackTrace = CaptureStackTrace();
    }
    if (std::vector<LogMessage>* kept = KeptMessages()) {
        kept->push_back(std::move(message));
        return;
    }
    Deliver(message);
}

// The vector stays the caller's and must outlive the redirection; pass null before destroying it.
void PlatformLog::KeepOnThisThread(std::vector<LogMessage>* _messages) {
    KeptMessages() = _messages;
}

void PlatformLog::Deliver(const LogMessage& message) {
    LogState& s = State();
    const std::string_view text = message.text;
    const std::string_view context = message.context;
    const LogType type = message.type;
    if (s.echo) {
        if (context.empty()) {
            // A string_view carries no promise of a terminating zero, so the length is passed as
            // the precision.
            std::fprintf(stderr, "[%s] %.*s\n", TypeName(type), static_cast<int>(text.size()), text.data());
        } else {
            std::fprintf(stderr, "[%s] %.*s (%.*s)\n", TypeName(type), static_cast<int>(text.size()),
                         text.data(), static_cast<int>(context.size()), context.data());
        }
    }
    // A listener that logs again does not re-enter the listeners: it would recurse without end.
    if (s.depth > 0) return;
    // Counted down however the listeners end, so a throwing listener does not silence the log.
    struct DepthScope {
        int& depth;
        explicit DepthScope(int& _depth) : depth(_depth) { ++depth; }
        ~DepthScope() { --depth; }
    } scope(s.depth);
    s.onMessage.Raise(message);
}

void PlatformLog::Assert(std::string_view message, std::string_view context) {
    Write(LogType::Assert, message, context);
}

Event<const LogMessage&>& PlatformLog::OnMessage() {
    return State().onMessage;
}

void PlatformLog::SetEcho(bool echo) {
    State().echo = echo;
}

void PlatformLog::Reset() {
    // Clears the shared state only; a thread's redirection stays in place until KeepOnThisThread
    // is called with null.
    State().onMessage.Clear();
    State().echo = true;
    State().depth = 0;
}

}  // namespace Velmora::Engine
