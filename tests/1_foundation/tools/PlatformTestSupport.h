#pragma once

#include <gtest/gtest.h>

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/FilesTestSupport.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/PlatformOverrideFallbacks.h"
#include "1_foundation/tools/RuntimePlatformSubCategoryExtensions.h"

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

// Runs the game as `3_services/platform`, as the platform layer would report it, with `subCategory` as its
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
