/*
 * Funnels tagged messages into one static state holding the cache, the active configuration and
 * the listeners. L stores a message, raises the event, then asks TagsAreMatching, through
 * ShouldDisplay, whether the line goes to the platform log. Accessors go through State, which
 * loads the configuration on first use; LoadConfig and Reset use RawState, so they never trigger
 * that load themselves.
 */
#include "1_foundation/tools/Logger.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/Tag.h"

namespace Velmora::Tools {

using Engine::LogType;
using Engine::PlatformLog;

namespace {

struct LoggerState {
    bool initialized = false;
    std::deque<Logger::LoggedMessage> logs;
    std::shared_ptr<LoggerConfig> config;
    Engine::Event<const Logger::LoggedMessage&> onMessageLogged;
};

// A function-local static is built on the first call, so logging during another file's static
// initialisation still finds it constructed.
LoggerState& RawState() {
    static LoggerState state;
    return state;
}

// The state after first use: the configuration "local" is loaded once.
LoggerState& State() {
    LoggerState& state = RawState();
    if (!state.initialized) {
        // Set before loading: a failed load writes to the platform log, and a listener there that
        // logs through here would otherwise start the load again.
        state.initialized = true;
        Logger::LoadConfig("local");
    }
    return state;
}

}  // namespace

void Logger::L(LogType _logType, std::string_view _message, std::string_view _context,
               std::string_view _mandatoryFirstTag, Tags _otherTags) {
    // With 500 messages cached, the loop drops one to leave 499, and the push below restores 500.
    LoggerState& state = State();
    while (state.logs.size() > static_cast<std::size_t>(LOG_CACHE_SIZE - 1)) state.logs.pop_front();
    LoggedMessage logged;
    logged.type = _logType;
    logged.message = std::string(_message);
    logged.mandatoryFirstTag = std::string(_mandatoryFirstTag);
    logged.otherTags.reserve(_otherTags.size());
    for (const auto tag : _otherTags) logged.otherTags.emplace_back(tag);
    logged.time = static_cast<float>(Engine::Time::UnscaledTime());
    logged.frame = static_cast<int>(Engine::Time::FrameCount());
    state.logs.push_back(std::move(logged));
    // A listener may log again, which can drop this entry from the cache: raise with a copy.
    const LoggedMessage current = state.logs.back();
    // Listeners hear hidden messages too, and run before the display check, so a configuration
    // they load already decides this message.
    state.onMessageLogged.Raise(current);
    if (current.ShouldDisplay()) PlatformLog::Write(_logType, current.GetLine(), _context);
}

bool Logger::LoggedMessage::ShouldDisplay() const {
    if (!Config()) return false;
    return !TagsAreMatching(mandatoryFirstTag, otherTags).empty();
}

std::string Logger::LoggedMessage::GetLine() const {
    // Matched afresh against the configuration active now, so a cached message's line can change
    // after another one is loaded.
    const std::string matched = Config() ? TagsAreMatching(mandatoryFirstTag, otherTags) : std::string();
    // Seconds rounded to one decimal, halves to even, in the shortest form of the current culture
    // ("12.5" in English, "12,5" in French, "3").
    return FloatExtensions::ERoundStr(time, 1) + "s - " + std::to_string(frame) + " - [" + matched + "] " +
           message;
}

std::shared_ptr<LoggerConfig> Logger::LoadConfig(std::string_view _name) {
    const std::string path = GetConfigFileName(_name);
    auto config = std::shared_ptr<LoggerConfig>();
    if (const auto json = Engine::Assets::LoadJson(path)) {
        // Read into a separate object, so a partly read configuration never becomes active.
        auto read = std::make_shared<LoggerConfig>();
        std::vector<std::string> errors;
        if (json->is_object() && Engine::JsonRecord::FromJson(*json, *read, &errors)) {
            config = std::move(read);
        } else {
            std::string text = path + " is not a logger configuration";
            for (const auto& error : errors) text += "\n" + error;
            PlatformLog::Write(LogType::Error, text);
        }
    }
    // Still null after a missing asset or a failed read, which replaces any earlier configuration.
    return LoadConfig(std::move(config));
}

std::shared_ptr<LoggerConfig> Logger::LoadConfig(std::shared_ptr<LoggerConfig> _config) {
    LoggerState& state = RawState();
    // Counts as first use, so a configuration given before any logging is not overwritten by
    // "local".
    state.initialized = true;
    state.config = std::move(_config);
    return state.config;
}

std::shared_ptr<LoggerConfig> Logger::Config() {
    return State().config;
}

std::string Logger::GetConfigFileName(std::string_view _name) {
    return "LoggerConfig_" + std::string(_name);
}

std::string Logger::TagsAreMatching(std::string_view _mandatoryFirstTag,
                                    std::span<const std::string> _otherTags) {
    const auto config = Config();
    if (!config) return {};
    // Done before matching, so tags of hidden messages are recorded as well.
    config->EncounterTags(_otherTags);
    for (const auto& expression : config->AllowedTags()) {
        // Without this skip an expression with no tags would match everything and return an empty
        // string, which callers read as no match.
        if (expression.tags.empty()) continue;
        bool all = true;
        for (const auto& tag : expression.tags) {
            bool found = Tag::EqualsIgnoreCase(tag, _mandatoryFirstTag);
            for (std::size_t i = 0; !found && i < _otherTags.size(); ++i) found = tag == _otherTags[i];
            if (!found) {
                all = false;
                break;
            }
        }
        if (!all) continue;
        std::string joined;
        // Uses the expression's spelling: {"fight", "ai"} matched by first tag "Fight" and further
        // tag "ai" gives "fight&ai".
        for (std::size_t i = 0; i < expression.tags.size(); ++i) {
            if (i > 0) joined += '&';
            joined += expression.tags[i];
        }
        return joined;
    }
    return {};
}

const std::deque<Logger::LoggedMessage>& Logger::Logs() {
    return State().logs;
}

Engine::Event<const Logger::LoggedMessage&>& Logger::OnMessageLogged() {
    return State().onMessageLogged;
}

void Logger::Reset() {
    // The raw state avoids loading a configuration just to discard it; the next use loads "local"
    // again.
    LoggerState& state = RawState();
    state.initialized = false;
    state.logs.clear();
    state.config.reset();
    state.onMessageLogged.Clear();
}

}  // namespace Velmora::Tools
