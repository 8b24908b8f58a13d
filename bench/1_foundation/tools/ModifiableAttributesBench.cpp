/*
 * Times the per-frame update of many attribute sets with active modifiers. All sets are filled
 * before the loop, which then only calls Update with a 1/60 s step.
 */
#include "1_foundation/tools/ModifiableAttributes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The benchmark casts 0 to 9 to this enum, so its values must stay contiguous from zero and match
// attributeCount.
enum class UnitStat { Life, Shield, Speed, Damage, FireRate, Range, Armour, Regen, Heat, Accuracy };

// One fight update of 200 units, each with 10 attributes carrying 3 timed modifiers (a factor, a
// term and a rate per second) that outlast the run.
void BM_ModifiableAttributesUpdate(benchmark::State& state) {
    using Velmora::Tools::AttributeModifierType;
    constexpr int unitCount = 200;
    constexpr int attributeCount = 10;
    std::vector<std::unique_ptr<Velmora::Tools::ModifiableAttributes<UnitStat>>> units;
    for (int u = 0; u < unitCount; ++u) {
        auto set = std::make_unique<Velmora::Tools::ModifiableAttributes<UnitStat>>();
        for (int a = 0; a < attributeCount; ++a) {
            const auto name = static_cast<UnitStat>(a);
            set->SetBaseValue(name, 10.0f);
            // The three modifiers use distinct names and types, so each attribute carries one of
            // each kind.
            set->AddModifier("aura", nullptr, name, AttributeModifierType::Multiply, 1.1f, 1.0e9f);
            set->AddModifier("buff", nullptr, name, AttributeModifierType::Add, 2.0f, 1.0e9f);
            set->AddModifier("regen", nullptr, name, AttributeModifierType::AddBySeconds, 0.5f, 1.0e9f);
        }
        units.push_back(std::move(set));
    }
    for (auto _ : state) {
        for (auto& set : units) set->Update(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(units.front()->GetValue(UnitStat::Life));
    // An item is one unit's update, not one frame: each iteration counts as 200.
    state.SetItemsProcessed(state.iterations() * unitCount);
}
BENCHMARK(BM_ModifiableAttributesUpdate);

}  // namespace
