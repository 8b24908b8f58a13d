/*
 * Provides an ICurrentRun whose answers are plain public fields that a test can change at any
 * moment. Construction registers it as the current run and destruction clears the registration, so
 * its lifetime is the lifetime of the run. Keep one alive at a time, because the destructor resets
 * without checking which run is registered.
 */
#pragma once

#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/ICurrentRun.h"

namespace Velmora::TestSupport {

// A run in progress as the run state presents it to the tuning records; registered while it lives.
class FakeCurrentRun : public ICurrentRun {
public:
    FakeCurrentRun() { CurrentRun::Set(this); }
    ~FakeCurrentRun() override { CurrentRun::Reset(); }
    // A copy would not register itself, yet its destructor would still clear the registration of
    // the original.
    FakeCurrentRun(const FakeCurrentRun&) = delete;
    FakeCurrentRun& operator=(const FakeCurrentRun&) = delete;

    int sector = 1;
    // Not owned: the record a test points to must outlive its use through the run.
    const DifficultyConfiguration* difficulty = nullptr;
    int eventsSinceNegative = 0;
    int anomaliesSinceNegative = 0;
    int eligibleBeforeInvisibility = 0;
    bool hasInvisibility = false;

    int SectorNumber() const override { return sector; }
    const DifficultyConfiguration* CurrentDifficultyConfiguration() const override { return difficulty; }
    int EventCountSinceLastNegativeEvent() const override { return eventsSinceNegative; }
    int AnomalyEventCountSinceLastNegativeEvent() const override { return anomaliesSinceNegative; }
    int ElligibleEventBeforeInvisibility() const override { return eligibleBeforeInvisibility; }
    bool PlayerBattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType _type) const override {
        // Any other system type gives false, even when hasInvisibility is set.
        return hasInvisibility && _type == PlayerStatus::AuxiliarySystemType::Invisibility;
    }
};

}  // namespace Velmora::TestSupport
