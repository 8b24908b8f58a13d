/*
 * Lets tests of services with static state run one after another without seeing each other's
 * leftovers. SetUp points the engine at a folder of its own, and the same ResetAll runs before and
 * after each test. Time moves in two separate ways: Advance runs frames, PassMinutes shifts the
 * calendar.
 */
#pragma once

#include "3_services/platform/CloudSaveManager.h"
#include "3_services/platform/DataProcessingManager.h"
#include "3_services/platform/GooglePlayGamesConnector.h"
#include "3_services/platform/GooglePlayGamesRatingHandler.h"
#include "3_services/platform/RatingManager.h"
#include "3_services/platform/RegionRestrictionChecker.h"
#include "3_services/platform/SystemRegion.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfirmPanel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace Velmora::Platform::Testing {

// A fresh store in a scratch folder, the manual clock at a fixed date, and every platform
// service back to its start.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, the counter the tests
        // within one program.
        dataDir = std::filesystem::temp_directory_path() /
                  ("velmora-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        // Set before ResetAll, so that whatever the resets touch lies in the scratch folder.
        Engine::DataDirectories::SetOverride(dataDir);
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        ResetAll();
        // Has to follow ResetAll, which resets DateTime and would drop the fixed date.
        Engine::DateTime::SetNowOverride(Engine::DateTime::FromUnixSeconds(1'700'000'000));
    }
    void TearDown() override {
        ResetAll();
        Engine::DataDirectories::Reset();
        Engine::ContentPaths::Reset();
        // With an error code, remove_all reports a failure instead of throwing, so leftover files
        // do not fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    // Drops the fixed date as well: a test that calls this and needs one must set it again.
    static void ResetAll() {
        Engine::Tweens::Reset();
        Engine::Time::Reset();
        Engine::SceneManager::Reset();
        Engine::StoredSettings::Reset();
        Engine::DateTime::Reset();
        UI::ConfirmPanel::Reset();
        Tools::PlatformOverride::Reset();
        DataProcessingManager::Reset();
        RegionRestrictionChecker::Reset();
        SystemRegion::Reset();
        RatingManager::Reset();
        GooglePlayGamesRatingHandler::Reset();
        GooglePlayGamesConnector::Reset();
        CloudSaveManager::Reset();
        Tools::Internationalization::i18n::Reset();
    }
    // Frames of `seconds` unscaled seconds each, ticking the tweens.
    static void Advance(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The frame begins before the tick, so the tweens see its length: Advance(0.5f, 4)
            // makes four ticks over two seconds.
            Engine::Time::BeginFrame(seconds, seconds);
            Engine::Tweens::Tick();
        }
    }
    // Moves the calendar clock on.
    static void PassMinutes(int minutes) {
        const Engine::DateTime now = Engine::DateTime::UtcNow();
        // Widened to 64 bits before multiplying, as tick counts soon outgrow an int. Fifteen
        // minutes become 900 times ticksPerSecond.
        Engine::DateTime::SetNowOverride(
            now.AddTicks(std::int64_t(minutes) * 60 * Engine::DateTime::ticksPerSecond));
    }

    std::filesystem::path dataDir;
};

}  // namespace Velmora::Platform::Testing
