#pragma once

#include "1_foundation/engine/PlatformLog.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmora::Log {

// The error history that bug reports attach as "Console.txt". It listens to every message of the
// platform log and lists each distinct message (its text and stack trace) in full the first
// time, then its later occurrences by index only, at most 149 of them; further occurrences are
// still counted.
class LogSpy {
public:
    // The limit the history's header announces; the listing stops one short of it.
    static constexpr int MAX_NUMBER_OF_LOGS_OCCURENCES = 150;
    static constexpr std::string_view logInstructions =
        "\nERROR LOG:\nEach Log message will be fully displayed the first time ONLY.\nAny Future occurences "
        "will "
        "only display its Index. No more than 150 occurences will be listed.\n\n-------\n\n";

    struct LogSpyItem {
        int logId = 0;
        int typeLogIndex = 0;
        int sameLogIndex = 0;
        Engine::LogType logType = Engine::LogType::Log;
        std::string logMessage;
        std::string stackTrace;
        float time = -1.0f;  // real seconds since start-up
        int frame = -1;
    };

    // Starts listening to the platform log; once is enough, later calls do nothing.
    static void Init();
    // Records one message of the platform log.
    static void HandleLog(std::string_view _text, std::string_view _stackTrace, Engine::LogType _type);
    // The history as text, "\r\n" between lines; the history is left as it is.
    static std::string LogHistoryToString();

    static const std::deque<LogSpyItem>& LogHistory();
    // Identity (text, a blank, stack trace) to id.
    static const std::unordered_map<std::string, int>& KnownLogs();
    // Id to the number of occurrences, listed or not.
    static const std::map<int, int>& LogsStats();
    // Id to its position among the distinct messages of its type, from 1.
    static const std::map<int, int>& LogsTypeIndex();
    // Distinct messages per type, in the order the types were first seen.
    static const std::vector<std::pair<Engine::LogType, int>>& LogCountByType();

    // Forgets the history and stops listening.
    static void Reset();
};

}  // namespace Velmora::Log
