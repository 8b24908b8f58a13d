/*
 * Gives every options test its own settings folder and a known process-wide state. SetUp creates
 * the folder, points the data directories at it and then resets the shared services; TearDown
 * resets them again before it drops the override and deletes the folder.
 */
#pragma once

#include "2_rules/options/DisplayOptions.h"
#include "2_rules/options/GameOptions.h"

#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace Velmora::PlayerStatus::Testing {

// A fresh store in a scratch folder, the desktop platform, a headless screen and a recording
// sound engine; everything process-wide is put back afterwards.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test runs going on side by side, and the counter separates
        // tests within one process.
        dataDir = std::filesystem::temp_directory_path() /
                  ("velmora-options-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Engine::DataDirectories::SetOverride(dataDir);
        ResetAll();
    }
    void TearDown() override {
        ResetAll();
        Engine::DataDirectories::Reset();
        // With an error code, a failed deletion is ignored instead of throwing out of the
        // teardown.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    static void ResetAll() {
        Engine::StoredSettings::Reset();
        GameOptions::Reset();
        DisplayOptions::Reset();
        Engine::SoundEngine::Reset();
        Tools::PlatformOverride::Reset();
        // Must follow the platform reset, which would otherwise wipe it.
        Tools::PlatformOverride::SetReportedPlatform(Tools::RuntimePlatform::Linux);
        Engine::Screen::Reset();
        Engine::Device::Reset();
    }

    std::filesystem::path dataDir;
};

}  // namespace Velmora::PlayerStatus::Testing
