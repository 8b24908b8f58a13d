/*
 * Sets up the shared text engine, content root and log for a test, and offers helpers that turn
 * laid-out glyphs back into strings. Tests compare those strings or search the messages collected
 * since SetUp.
 */
#pragma once

#include "engine/Assets.h"
#include "engine/ContentPaths.h"
#include "engine/PlatformLog.h"
#include "engine/Subscription.h"
#include "engine/TextEngine.h"
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Engine::Testing {

constexpr const char* dejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* notoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Text tests on the game's font table (content/fonts/Fonts.json), with the log captured.
class TextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformLog::SetEcho(false);
        ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        // Drops text state left by an earlier test, once the content root is in place.
        TextEngine::Reset();
        logSub =
            PlatformLog::OnMessage().Subscribe([this](const LogMessage& m) { messages.push_back(m.text); });
    }
    void TearDown() override {
        TextEngine::Reset();
        Assets::Reset();
        ContentPaths::Reset();
        // The callback holds a pointer to this fixture, so it must be unsubscribed before the
        // fixture goes; until here, messages logged by the resets above are still collected.
        logSub.Reset();
        PlatformLog::Reset();
    }

    // The characters of a run, as UTF-8.
    static std::string Text(const TextGlyphRun& run) {
        std::string text;
        for (const auto& glyph : run.glyphs) Utf8::Append(text, glyph.codePoint);
        return text;
    }
    // The characters of one line of a layout, as UTF-8.
    static std::string LineText(const TextLayout& layout, int line) {
        // Joins the line's runs in layout order; a line without runs gives an empty string.
        std::string text;
        for (const auto& run : layout.runs) {
            if (run.line == line) text += Text(run);
        }
        return text;
    }
    // Matches any part of a message, case-sensitively.
    bool Logged(const std::string& part) const {
        for (const auto& m : messages) {
            if (m.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> messages;
    Subscription logSub;
};

}  // namespace Velmora::Engine::Testing
