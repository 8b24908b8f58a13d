#pragma once

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/Difficulty.h"

namespace Velmora {

class DifficultyConfiguration;

// What the tuning records read of the run in progress. The run state, which is built on the
// definitions, implements it and registers itself with CurrentRun while a run is in progress.
class ICurrentRun {
public:
    virtual ~ICurrentRun() = default;

    // The current sector within the chapter, from 1.
    virtual int SectorNumber() const = 0;
    // The run's chapter, from 1.
    virtual int ChapterNumber() const { return 1; }
    // The difficulty record in force, or null.
    virtual const DifficultyConfiguration* CurrentDifficultyConfiguration() const = 0;
    virtual int EventCountSinceLastNegativeEvent() const = 0;
    virtual int AnomalyEventCountSinceLastNegativeEvent() const = 0;
    virtual int ElligibleEventBeforeInvisibility() const = 0;
    virtual bool PlayerBattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType _type) const = 0;
    // The difficulty in force (the run's own, or an override).
    virtual Difficulty CurrentDifficulty() const { return Difficulty::None; }
    // The run's own difficulty, whatever overrides it.
    virtual Difficulty RunDifficulty() const { return CurrentDifficulty(); }
    // The player stands in the last system of the run's sector chain.
    virtual bool IsLastSystemOfRun() const { return false; }
    // The last system of the run, in the last chapter of the story.
    virtual bool IsLastSystemAndLastChapter() const { return false; }
};

}  // namespace Velmora
