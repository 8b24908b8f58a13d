#pragma once

#include "1_foundation/definitions/Team.h"

#include <string_view>

namespace Velmora::Platform {

// The effects of the developer cheats. Each checks what it needs (a run, a player state, a
// battlefield, a fight in progress, a hovered cell, a handler) and does nothing without it.
class DebugShortcutEffects {
public:
    // --- General
    static void DeleteSave();
    static void ResetEverything();
    static void ToggleAllowAllResolution();
    static void ToggleNavTeleport();
    static void ToggleEventSelection();
    static void GoToSector(int _sector);
    static void ChangeInhibitedFights(int _delta);
    static void SetChapter(int _chapter);

    // --- Fight
    static void QuickVictory();
    static void QuickDefeat();
    static void KillAllUnits(PlayerStatus::Team _team);
    static void ClearCriticals(PlayerStatus::Team _team);
    // Every critical-effect panel of that side has its battleship take a random critical.
    static void AddCritical(PlayerStatus::Team _team);
    static void ToggleFpsCounter();
    static void ToggleInvincibility(bool _justForPlayer);
    static void LoseHullBar(PlayerStatus::Team _team);
    static void AddSquadronUnderPointer(PlayerStatus::Team _team);
    static void LockSquadronDocks(PlayerStatus::Team _team);
    static void EmptyHangar(PlayerStatus::Team _team);

    // --- Run
    static void ChangeScrap(int _delta);
    static void ChangeFuel(int _delta);
    static void ChangeCommandos(int _delta);
    static void LockAllAchievements();
    static void RepairHull();
    // Generates the outcome, shows it on the hub's outcome panel, and logs it.
    static void Outcome(std::string_view _outcomeId);
    // The n-th officer (1 to 13) tagged "unlockable", in the database's key order, joins the run.
    static void EarnSpecialOfficer(int _n);
    static void EarnNextSpecialOfficer();
    static void EarnAllSquadrons();
    static void EarnAllWeapons();
    static void ToggleHangarOverflow();
    static void EverythingWithoutLimit();

    // --- Unlocks, profile, tutorial, platform
    enum class UnlockKind { Officer, Battleship, Skin };
    static void UnlockFirstLocked(UnlockKind _kind);
    static void GrowSpecialOfficerClones();
    static void ResetSpecialOfficerClones();
    static void StartExampleTutorial();
    static void DisplayRatingPopup();
    static void DeleteCloudSave();

    // Which special officer "Earn Next Special officer" asks for next, from 0 (tests).
    static int& SpecialOfficerIndex();
    // Hands the system view's selector switch to the screen that shows it (none: only the
    // configuration's flag flips).
    static void SetEventSelectorRefresh(void (*_refresh)());
};

}  // namespace Velmora::Platform
