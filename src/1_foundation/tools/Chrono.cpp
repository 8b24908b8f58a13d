/*
 * Measures named stretches of code through one map shared by the whole process. Start stores a
 * time under a name; Stop looks it up, logs the difference and removes it, so a second Stop
 * without a new Start only warns. The map has no lock, so calls from different threads must not
 * overlap.
 */
#include "1_foundation/tools/Chrono.h"

#include "1_foundation/tools/ChronoItem.h"

#include "1_foundation/engine/PlatformLog.h"

#include <charconv>
#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace Velmora::Tools {

namespace {

// The transparent comparator std::less<> lets Stop search with a string_view without building a
// string.
std::map<std::string, ChronoItem, std::less<>>& ChronoDict() {
    static std::map<std::string, ChronoItem, std::less<>> chronoDict;
    return chronoDict;
}

}  // namespace

void Chrono::Start(std::string_view name) {
    ChronoDict().insert_or_assign(std::string(name), ChronoItem());
}

void Chrono::Stop(std::string_view name, std::string_view optionalLabel) {
    auto& dict = ChronoDict();
    const auto found = dict.find(name);
    if (found == dict.end()) {
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "Chrono: no stopwatch named \"" + std::string(name) + "\" was started");
        return;
    }
    // The clock is read before the text is built, so formatting and logging are not measured.
    const std::chrono::duration<double, std::milli> elapsed =
        ChronoItem::Clock::now() - found->second.startedAt;
    std::string line = optionalLabel.empty() ? std::string(name) + " took: " : std::string(optionalLabel);
    char buffer[32];
    // to_chars writes no terminating zero, so the text is appended only up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, elapsed.count());
    line += ' ';
    line.append(buffer, result.ptr);
    line += "ms";
    Engine::PlatformLog::Write(Engine::LogType::Log, line);
    dict.erase(found);
}

void Chrono::StopAndStart(std::string_view, std::string_view) {}

void Chrono::Clear() {
    ChronoDict().clear();
}

}  // namespace Velmora::Tools
