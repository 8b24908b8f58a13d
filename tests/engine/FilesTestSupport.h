#pragma once

#include "engine/PlatformLog.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine::Testing {

// A fresh folder under the system's temporary directory, removed with everything in it at the end.
class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("velmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Collects what the platform log receives, without echoing it, for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        PlatformLog::SetEcho(false);
        subscription_ =
            PlatformLog::OnMessage().Subscribe([this](const LogMessage& m) { messages.push_back(m); });
    }
    ~LogCapture() { PlatformLog::SetEcho(true); }

    bool Contains(std::string_view text) const {
        for (const auto& m : messages) {
            if (m.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<LogMessage> messages;

private:
    Subscription subscription_;
};

}  // namespace Velmora::Engine::Testing
