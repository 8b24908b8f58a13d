#pragma once

#include "engine/PlatformLog.h"

#include <string>
#include <vector>

namespace Velmora::Tools::TestSupport {

// Records the assertion messages logged while it lives, with the stderr echo off.
class LogCapture {
public:
    LogCapture() {
        Engine::PlatformLog::SetEcho(false);
        subscription = Engine::PlatformLog::OnMessage().Subscribe([this](const Engine::LogMessage& _message) {
            if (_message.type == Engine::LogType::Assert)
                asserts.push_back(_message.text);
            else
                others.push_back(_message.text);
        });
    }
    ~LogCapture() { Engine::PlatformLog::SetEcho(true); }

    std::vector<std::string> asserts;
    std::vector<std::string> others;

private:
    Engine::Subscription subscription;
};

}  // namespace Velmora::Tools::TestSupport
