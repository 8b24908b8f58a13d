#pragma once

#include <string_view>

namespace Velmora {

// What the run's models read of, and tell, the profile kept between runs: fights won, how far the
// story has gone (its chapter, its premises), the seed of the starting prototypes and the growth of
// special officers. The
// profile save state implements it and registers itself with CurrentProfile while it is loaded.
class ICurrentProfile {
public:
    virtual ~ICurrentProfile() = default;

    virtual int FightWonCount() const = 0;
    // The chapter the profile has reached (a run may replay an earlier one).
    virtual int ChapterNumber() const = 0;
    // The story is still in its opening premises (the tutorial fights).
    virtual bool IsInStoryPremises() const = 0;
    virtual int StartingBattleshipPrototypeSeed() const = 0;
    // A special officer left the crew: its growth starts again.
    virtual void ResetSpecialOfficerGrowth(std::string_view _officerId) = 0;
};

// The loaded profile, or none. It must outlive its registration.
class CurrentProfile {
public:
    static ICurrentProfile* Get() { return Slot(); }
    static bool HasProfile() { return Get() != nullptr; }
    static void Set(ICurrentProfile* _profile) { Slot() = _profile; }
    static void Reset() { Slot() = nullptr; }

private:
    static ICurrentProfile*& Slot() {
        static ICurrentProfile* profile = nullptr;
        return profile;
    }
};

}  // namespace Velmora
