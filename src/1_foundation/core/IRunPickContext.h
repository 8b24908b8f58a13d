#pragma once

#include <memory>
#include <string>

namespace Velmora::Tools {
class TagFilter;
}

namespace Velmora {

// What the run's definition picks read of the run and of the profile: where the player is in the
// sector, how far the story and the profile have come, and the officers and systems already met.
// The run state answers it; tests give a double.
class IRunPickContext {
public:
    virtual ~IRunPickContext() = default;

    virtual int SectorNumber() const = 0;
    virtual int ChapterNumber() const = 0;
    virtual bool CurrentSystemIsExit() const = 0;
    virtual bool CurrentSystemIsHostile() const = 0;
    // Different points of interest visited in the current sector.
    virtual int TotalSectorDifferentPoiVisited() const = 0;
    // Fights won by the profile, and whether its story is still in its premises.
    virtual int ProfileFightWonCount() const = 0;
    virtual bool IsInStoryPremises() const = 0;
    // Fight outcomes met in the exit system of the chapter's last sector.
    virtual int Sector4BossKilledCount() const = 0;
    virtual int Tier2OfficerGotCount() const = 0;
    // The filter text keeping the player's auxiliary systems out of drops ("" for none).
    virtual std::string AntiDuplicateAuxiliarySystemFilter() const = 0;
    // The profile's unlock restrictions of officers offered at run customization and in a run.
    virtual std::unique_ptr<Tools::TagFilter> AllowOnlyUnlockedOfficer(
        std::unique_ptr<Tools::TagFilter> _filter) const = 0;
    virtual std::unique_ptr<Tools::TagFilter> ForbidUnlockedOfficer(
        std::unique_ptr<Tools::TagFilter> _filter) const = 0;
    virtual bool PhalanxEnabled() const = 0;
    virtual bool ZavozadEnabled() const = 0;
};

}  // namespace Velmora
