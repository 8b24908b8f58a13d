#pragma once

#include "1_foundation/definitions/GenericDefinition.h"

#include <string>
#include <vector>

namespace Velmora::Achievements {

// An achievement: its id on each platform and the two chains that link it to other achievements
// (those it becomes due after, named by their ids, and those earned together with it). The tag
// "ingame-only" keeps it away from the platforms.
class AchievementDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "AchievementDefinition"; }

    const std::string& SteamID() const { return steamID; }
    const std::string& GOGID() const { return gogID; }
    const std::string& EpicID() const { return epicID; }
    const std::string& IOSID() const { return iOSID; }
    // The Google Play Games id of the edition in use.
    const std::string& GPGID() const { return gpgIDTARNWELL; }
    void SetGPGID(std::string _id) { gpgIDTARNWELL = std::move(_id); }
    // Ids of the achievements that must all be held for this one to become due.
    const std::vector<std::string>& AchievementsPredconditionToUnlock() const {
        return achievementsPredconditionToUnlock;
    }
    // Ids of the achievements earned together with this one.
    const std::vector<std::string>& AchievementsOfferedIfUnlocked() const {
        return achievementsOfferedIfUnlocked;
    }
    bool HasPreconditionsToUnlock() const { return !achievementsPredconditionToUnlock.empty(); }
    bool HasOfferedAchievements() const { return !achievementsOfferedIfUnlocked.empty(); }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("steamID", steamID);
        _v("gogID", gogID);
        _v("epicID", epicID);
        _v("iOSID", iOSID);
        _v("gpgIDTARNWELL", gpgIDTARNWELL);
        _v("gpgIDQUESSA", gpgIDQUESSA);
        _v("achievementsPredconditionToUnlock", achievementsPredconditionToUnlock);
        _v("achievementsOfferedIfUnlocked", achievementsOfferedIfUnlocked);
    }

private:
    std::string steamID;
    std::string gogID;
    std::string epicID;
    std::string iOSID;
    std::string gpgIDTARNWELL;
    std::string gpgIDQUESSA;
    std::vector<std::string> achievementsPredconditionToUnlock;
    std::vector<std::string> achievementsOfferedIfUnlocked;
};

}  // namespace Velmora::Achievements
