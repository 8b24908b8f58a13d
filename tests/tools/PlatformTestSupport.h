#pragma once

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/ContentPaths.h"
#include "engine/Device.h"
#include "engine/FilesTestSupport.h"
#include "tools/PlatformOverride.h"
#include "tools/PlatformOverrideFallbacks.h"
#include "tools/RuntimePlatformSubCategoryExtensions.h"

#include <optional>
#include <string>

namespace Velmora::Tools::Testing {

// Puts every process-wide piece of platform identity back to a Linux desktop with the game's
// fallback table.
inline void ResetPlatformState() {
    PlatformOverride::Reset();
    PlatformOverrideFallbacks::Reset();
    RuntimePlatformSubCategoryExtensions::Reset();
    Engine::Assets::Reset();
    Engine::Device::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
}

// Runs the game as `platform`, as the platform layer would report it, with `subCategory` as its
// kind of device when given (set through a sub-category-only override text).
inline void RunAs(RuntimePlatform platform,
                  std::optional<RuntimePlatformSubCategory> subCategory = std::nullopt) {
    PlatformOverride::Reset();
    PlatformOverride::SetReportedPlatform(platform);
    if (subCategory) {
        PlatformOverride::ApplyOverrideText(
            "rp:|" + std::string(*RuntimePlatformSubCategoryExtensions::GetKey(*subCategory)));
    }
}

// Resets the platform state before and after each test and captures the log.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { ResetPlatformState(); }
    void TearDown() override { ResetPlatformState(); }

    Engine::Testing::LogCapture log;
};

}  // namespace Velmora::Tools::Testing
