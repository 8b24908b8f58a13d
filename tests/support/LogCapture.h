#pragma once

#include "1_foundation/engine/PlatformLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::TestSupport {

// Records what the platform log receives while it lives, with the stderr echo off, and fails the
// running test on every error, assertion or exception line it was not told to expect.
//
// A test says which of those lines it expects, before or after the code that logs them:
// Expect(fragment, n) wants exactly n of them containing the fragment, Allow(fragment) lets any
// number through, and TakeAsserts() / TakeErrors() hand the lines over to a test that checks the
// whole list itself. Whatever is left when the capture ends, or when Verify() is called, fails the
// test, and so does an expectation that was not met. When captures nest, the innermost one checks
// each line; every live capture still records it.
class LogCapture {
public:
    LogCapture() : outer(Innermost()) {
        Innermost() = this;
        Engine::PlatformLog::SetEcho(false);
        subscription = Engine::PlatformLog::OnMessage().Subscribe([this](const Engine::LogMessage& _message) {
            messages.push_back(_message);
            texts.push_back(_message.text);
            if (_message.type == Engine::LogType::Assert)
                asserts.push_back(_message.text);
            else
                others.push_back(_message.text);
            if (IsProblem(_message.type) && Innermost() == this) pending.push_back(_message);
        });
    }
    ~LogCapture() {
        Verify();
        subscription.Reset();
        // Captures end in the reverse order of their start; the outermost one turns the echo back on.
        Innermost() = outer;
        if (outer == nullptr) Engine::PlatformLog::SetEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Exactly `_count` of the lines to check contain `_fragment`.
    LogCapture& Expect(std::string_view _fragment, int _count = 1) {
        expectations.push_back({std::string(_fragment), _count, false});
        return *this;
    }
    // Any number of lines containing `_fragment`, none included, are fine.
    LogCapture& Allow(std::string_view _fragment) {
        expectations.push_back({std::string(_fragment), 0, true});
        return *this;
    }
    // The assertion texts logged so far, for a test that checks them itself: they are no longer
    // checked here, and `asserts` starts again empty.
    std::vector<std::string> TakeAsserts() {
        std::erase_if(pending,
                      [](const Engine::LogMessage& _m) { return _m.type == Engine::LogType::Assert; });
        return std::exchange(asserts, {});
    }
    // The error and exception texts logged so far, handed over likewise.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> taken;
        std::erase_if(pending, [&taken](const Engine::LogMessage& _m) {
            if (_m.type == Engine::LogType::Assert) return false;
            taken.push_back(_m.text);
            return true;
        });
        return taken;
    }

    // Checks the lines logged so far against the expectations, then starts afresh with none.
    void Verify() {
        for (const Engine::LogMessage& message : pending) {
            // The most precise expectation that still wants a line takes it.
            Expectation* match = nullptr;
            for (Expectation& expectation : expectations) {
                if (!expectation.any && expectation.seen >= expectation.count) continue;
                if (message.text.find(expectation.fragment) == std::string::npos) continue;
                if (match == nullptr || expectation.fragment.size() > match->fragment.size())
                    match = &expectation;
            }
            if (match != nullptr) {
                ++match->seen;
                continue;
            }
            ADD_FAILURE() << "unexpected " << Engine::PlatformLog::TypeName(message.type)
                          << " line in the log: " << message.text;
        }
        for (const Expectation& expectation : expectations) {
            if (expectation.any || expectation.seen == expectation.count) continue;
            ADD_FAILURE() << "expected " << expectation.count << " error or assertion line(s) containing \""
                          << expectation.fragment << "\", the log had " << expectation.seen;
        }
        pending.clear();
        expectations.clear();
    }

    // Whether any line logged so far contains the text.
    bool Contains(std::string_view _text) const {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& _line) { return _line.find(_text) != std::string::npos; });
    }

    std::vector<Engine::LogMessage> messages;  // every line, in order
    std::vector<std::string> texts;            // the text of every line
    std::vector<std::string> asserts;          // the assertion lines
    std::vector<std::string> others;           // every other line

private:
    struct Expectation {
        std::string fragment;
        int count = 0;
        bool any = false;
        int seen = 0;
    };

    static bool IsProblem(Engine::LogType _type) {
        return _type == Engine::LogType::Error || _type == Engine::LogType::Assert ||
               _type == Engine::LogType::Exception;
    }
    static LogCapture*& Innermost() {
        static LogCapture* innermost = nullptr;
        return innermost;
    }

    LogCapture* outer;
    std::vector<Engine::LogMessage> pending;
    std::vector<Expectation> expectations;
    Engine::Subscription subscription;
};

}  // namespace Velmora::TestSupport
