/*
 * Times 500 reads of the rim light option and 500 reads of overridable float properties as one
 * frame. Settings are redirected to a scratch directory before the cached state is reset, so the
 * player's own files are not involved, and the overrides are undone after the loop.
 */
#include "2_rules/options/GameOptions.h"

#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/tools/OverridableProperties.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {

using namespace Velmora;

// 500 rim lights and 500 resolved properties read once per frame, as the views do.
void BM_FrameOfOptionReaders(benchmark::State& state) {
    Engine::DataDirectories::SetOverride(std::filesystem::temp_directory_path() / "velmora-options-bench");
    Engine::StoredSettings::Reset();
    PlayerStatus::GameOptions::Reset();
    Tools::PlatformOverride::SetReportedPlatform(Tools::RuntimePlatform::Linux);
    std::vector<Tools::OverridableFloatProperty> properties(500, Tools::OverridableFloatProperty(1.5f));
    // Only the first property carries an override. Where it applies, the sum is 2.0 + 499 × 1.5 =
    // 750.5; otherwise it is 500 × 1.5 = 750.
    properties[0].platformGroupOverrides =
        std::vector<Tools::PlatformGroup>{Tools::PlatformGroup::Standalone};
    properties[0].platformGroupValueOverrides = std::vector<float>{2.0f};
    for (auto _ : state) {
        int lit = 0;
        float sum = 0.0f;
        for (int reader = 0; reader < 500; ++reader) {
            lit += PlayerStatus::GameOptions::RimEnabled() ? 1 : 0;
            sum += properties[static_cast<std::size_t>(reader)].Value();
        }
        benchmark::DoNotOptimize(lit);
        benchmark::DoNotOptimize(sum);
    }
    Engine::StoredSettings::Reset();
    Engine::DataDirectories::Reset();
}
BENCHMARK(BM_FrameOfOptionReaders);

}  // namespace
