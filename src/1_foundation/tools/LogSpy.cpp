/*
 * Records log messages as they are raised and turns them into a readable report. Init subscribes
 * to the platform log, and each message then goes through HandleLog, which recognises repeats,
 * counts them and stores a limited number of entries per distinct log. The report and the
 * accessors read the same process-wide state, which Reset empties. Ids tie the collections
 * together: a history entry finds its total through its log id.
 */
#include "1_foundation/tools/LogSpy.h"

#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Time.h"

#include <cctype>

namespace Velmora::Log {

using Engine::LogType;
using Engine::PlatformLog;

namespace {

// `knownLogs` maps a message's identity to its id; `logsStats` and `logsTypeIndex` are keyed by
// that id, so the three must be filled and cleared together. `logCountByType` counts distinct
// logs, not occurrences, in the order the types first appeared.
struct LogSpyState {
    std::deque<LogSpy::LogSpyItem> logHistory;
    int currentIndex = 0;
    std::unordered_map<std::string, int> knownLogs;
    std::map<int, int> logsStats;
    std::map<int, int> logsTypeIndex;
    std::vector<std::pair<LogType, int>> logCountByType;
    Engine::Subscription subscription;
    bool listening = false;
};

LogSpyState& State() {
    static LogSpyState state;
    return state;
}

std::string ReplaceAll(std::string _text, std::string_view _from, std::string_view _to) {
    std::size_t pos = 0;
    while ((pos = _text.find(_from, pos)) != std::string::npos) {
        _text.replace(pos, _from.size(), _to);
        // Skipping the inserted text matters when it contains the searched one: turning "\n" into
        // "\r\n\t" would otherwise match its own output forever. `_from` must not be empty.
        pos += _to.size();
    }
    return _text;
}

std::string UpperTypeName(LogType _type) {
    std::string name = PlatformLog::TypeName(_type);
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

void LogSpy::Init() {
    LogSpyState& state = State();
    // A second subscription would count every message twice, so repeated calls do nothing until
    // Reset.
    if (state.listening) return;
    state.listening = true;
    state.subscription = PlatformLog::OnMessage().Subscribe([](const Engine::LogMessage& _message) {
        HandleLog(_message.text, _message.stackTrace, _message.type);
    });
}

void LogSpy::HandleLog(std::string_view _text, std::string_view _stackTrace, LogType _type) {
    LogSpyState& state = State();
    // The engine's clock can always be read, so time and frame never fall back to -1 here.
    const float time = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    const int frame = static_cast<int>(Engine::Time::FrameCount());

    std::string identity;
    identity.reserve(_text.size() + 1 + _stackTrace.size());
    // The stack trace is part of the identity, so the same text raised from two places counts as
    // two logs.
    identity.append(_text).append(" ").append(_stackTrace);

    int logId = 0;
    int typeIndex = 0;
    int count = 0;
    const auto known = state.knownLogs.find(identity);
    if (known != state.knownLogs.end()) {
        logId = known->second;
        count = ++state.logsStats[logId];
        typeIndex = state.logsTypeIndex[logId];
        // The total has already been raised, so repeats past the limit still count but add no
        // history entry. With a limit of 10, occurrences 1 to 9 are stored and the tenth is only
        // counted.
        if (count > MAX_NUMBER_OF_LOGS_OCCURENCES - 1) return;
    } else {
        logId = state.currentIndex++;
        state.knownLogs.emplace(std::move(identity), logId);
        auto byType = state.logCountByType.begin();
        while (byType != state.logCountByType.end() && byType->first != _type) ++byType;
        if (byType == state.logCountByType.end()) {
            state.logCountByType.emplace_back(_type, 0);
            byType = state.logCountByType.end() - 1;
        }
        // Numbering starts at 1 within each type: the third distinct warning gets 3, whatever
        // other types came between.
        typeIndex = ++byType->second;
        state.logsTypeIndex[logId] = typeIndex;
        count = state.logsStats[logId] = 1;
    }

    LogSpyItem item;
    item.logId = logId;
    item.typeLogIndex = typeIndex;
    item.sameLogIndex = count;
    item.logType = _type;
    item.logMessage = std::string(_text);
    item.stackTrace = std::string(_stackTrace);
    item.time = time;
    item.frame = frame;
    state.logHistory.push_back(std::move(item));
}

std::string LogSpy::LogHistoryToString() {
    const LogSpyState& state = State();
    std::vector<std::string> lines;
    lines.reserve(state.logCountByType.size() + 1 + state.logHistory.size());
    for (const auto& [type, count] : state.logCountByType) {
        lines.push_back("Found " + std::to_string(count) + " " + PlatformLog::TypeName(type) +
                        " different logs");
    }
    lines.emplace_back();
    for (const auto& item : state.logHistory) {
        // The total is looked up now, not when the entry was stored, so the second entry of a log
        // seen 57 times reads "2/57".
        const auto total = state.logsStats.find(item.logId);
        const int milliseconds = static_cast<int>(item.time * 1000.0f);
        std::string line = UpperTypeName(item.logType) + "#" + std::to_string(item.typeLogIndex) + " [f" +
                           std::to_string(item.frame) + ", " + std::to_string(milliseconds) + "ms, " +
                           std::to_string(item.sameLogIndex) + "/" +
                           std::to_string(total != state.logsStats.end() ? total->second : 0) + "]";
        // Only the first occurrence prints its text and stack trace; later ones are matched to it
        // by type name and number.
        if (item.sameLogIndex == 1) {
            line += "\n ";
            line += ReplaceAll("\t" + item.logMessage + " " + item.stackTrace, "\n", "\r\n\t");
        }
        lines.push_back(std::move(line));
    }

    std::string text(logInstructions);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

// This and the accessors below return the live collections, not copies: later messages and Reset
// change what the caller sees.
const std::deque<LogSpy::LogSpyItem>& LogSpy::LogHistory() {
    return State().logHistory;
}

const std::unordered_map<std::string, int>& LogSpy::KnownLogs() {
    return State().knownLogs;
}

const std::map<int, int>& LogSpy::LogsStats() {
    return State().logsStats;
}

const std::map<int, int>& LogSpy::LogsTypeIndex() {
    return State().logsTypeIndex;
}

const std::vector<std::pair<LogType, int>>& LogSpy::LogCountByType() {
    return State().logCountByType;
}

void LogSpy::Reset() {
    LogSpyState& state = State();
    // Clearing `listening` along with the subscription lets Init subscribe again; Reset does not
    // do so itself.
    state.subscription = Engine::Subscription();
    state.listening = false;
    state.logHistory.clear();
    // Ids restart at 0, so the collections keyed by id must be emptied too, or new logs would
    // inherit old counts.
    state.currentIndex = 0;
    state.knownLogs.clear();
    state.logsStats.clear();
    state.logsTypeIndex.clear();
    state.logCountByType.clear();
}
}  // namespace Velmora::Log
