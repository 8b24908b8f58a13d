#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/LoggerConfig.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools {

// The game's tagged logger. Every message is kept (the newest 500) and announced; it reaches the
// platform log only when its tags match one of the configuration's allowed expressions. On first
// use it loads the configuration "LoggerConfig_local". The short forms A, Er, Ex, L and W are
// compiled out: they do nothing and return at once.
class Logger {
public:
    static constexpr int LOG_CACHE_SIZE = 500;
    using Tags = std::initializer_list<std::string_view>;

    struct LoggedMessage {
        Engine::LogType type = Engine::LogType::Log;
        std::string message;
        std::string mandatoryFirstTag;
        std::vector<std::string> otherTags;
        float time = 0.0f;  // unscaled seconds since start
        int frame = 0;

        // Whether the active configuration lets the message through.
        bool ShouldDisplay() const;
        // "12.5s - 750 - [fight&ai] message".
        std::string GetLine() const;
    };

    // Records the message, raises OnMessageLogged, and writes its line to the platform log
    // (with the type and context) when the configuration allows it.
    static void L(Engine::LogType _logType, std::string_view _message, std::string_view _context,
                  std::string_view _mandatoryFirstTag, Tags _otherTags = {});

    static void A(std::string_view, std::string_view, Tags = {}) {}
    static void Er(std::string_view, std::string_view, Tags = {}) {}
    static void Ex(std::string_view, std::string_view, Tags = {}) {}
    static void L(std::string_view, std::string_view, Tags = {}) {}
    static void L(std::string_view, std::string_view, std::string_view, Tags) {}
    static void W(std::string_view, std::string_view, Tags = {}) {}

    // Loads "LoggerConfig_" + name and makes it active. A missing asset, or one that does not
    // read as a configuration, leaves no configuration active and gives null.
    static std::shared_ptr<LoggerConfig> LoadConfig(std::string_view _name);
    // Makes the given configuration (or none) active.
    static std::shared_ptr<LoggerConfig> LoadConfig(std::shared_ptr<LoggerConfig> _config);
    static std::shared_ptr<LoggerConfig> Config();
    static std::string GetConfigFileName(std::string_view _name);

    // The first allowed expression all of whose tags match, as its tags joined with "&"; empty
    // when none matches. An expression tag matches the first tag ignoring case, or one of the
    // further tags exactly. The further tags are recorded as seen.
    static std::string TagsAreMatching(std::string_view _mandatoryFirstTag,
                                       std::span<const std::string> _otherTags);

    // The cache, oldest first.
    static const std::deque<LoggedMessage>& Logs();
    static Engine::Event<const LoggedMessage&>& OnMessageLogged();

    // Back to the state before first use: no messages, no configuration, no listeners.
    static void Reset();
};

}  // namespace Velmora::Tools
