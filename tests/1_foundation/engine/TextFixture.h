#pragma once

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/Utf8.h"

#include "support/LogCapture.h"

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
        ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        TextEngine::Reset();
    }
    void TearDown() override {
        TextEngine::Reset();
        Assets::Reset();
        ContentPaths::Reset();
        logCapture.Verify();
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
        std::string text;
        for (const auto& run : layout.runs) {
            if (run.line == line) text += Text(run);
        }
        return text;
    }
    bool Logged(const std::string& part) const { return logCapture.Contains(part); }

    // Fails the test on an error or assertion line it does not expect.
    TestSupport::LogCapture logCapture;
    std::vector<std::string>& messages = logCapture.texts;
};

}  // namespace Velmora::Engine::Testing
