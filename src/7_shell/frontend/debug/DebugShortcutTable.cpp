/*
 * Builds the table of debug shortcuts that the panel lists and the key polling walks through. Each
 * row joins an optional category, a name, a list group, an action and a key chord, and most
 * actions simply forward to DebugShortcutEffects. Build is the full path: it creates the rows in
 * written order, sorts them, then compares their chords pairwise and reports clashes without
 * dropping a row. Nothing is kept here between calls, so the caller owns the finished table.
 */
#include "7_shell/frontend/debug/DebugShortcutTable.h"

#include "7_shell/frontend/debug/DebugShortcutEffects.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/ListTools.h"
#include "4_game/diagnostics/UserReportVelxSpecifics.h"

#include <algorithm>

namespace Velmora::Platform {

namespace {

using K = Engine::KeyCode;
using E = DebugShortcutEffects;
using PlayerStatus::Team;

// The index equals the digit, so kKeypad[4] is Keypad4. The last valid index is 6, which bounds
// the chapter loop in Create.
const K kKeypad[] = {K::Keypad0, K::Keypad1, K::Keypad2, K::Keypad3, K::Keypad4, K::Keypad5, K::Keypad6};
// The index is one less than the key's number, so kFunction[0] is F1 and kFunction[11] is F12.
const K kFunction[] = {K::F1, K::F2, K::F3, K::F4, K::F5, K::F6, K::F7, K::F8, K::F9, K::F10, K::F11, K::F12};

// Adds a row whose action passes a fixed outcome id to E::Outcome. The id is moved into the
// lambda, so the row owns its text and does not depend on the caller's string.
void OutcomeRow(std::vector<Shortcut>& _table, std::optional<std::string> _category, std::string _name,
                std::string _outcomeId, std::vector<K> _keys) {
    _table.emplace_back(
        std::move(_category), std::move(_name), [id = std::move(_outcomeId)] { E::Outcome(id); },
        std::move(_keys));
}

}  // namespace

// The last key of a chord is the one that must go down in the current frame, while the keys before
// it only have to be held. The order inside each key list therefore matters. The list group does
// not limit the keyboard: DebugShortcuts::TryShortcuts walks the whole table, so a row in group
// NONE still answers to its chord.
std::vector<Shortcut> DebugShortcutTable::Create() {
    std::vector<Shortcut> t;
    // The rows fit within this capacity, so appending them never reallocates. It is no limit, and
    // a longer table would simply grow.
    t.reserve(128);
    // This empty category is a different thing from the list group NONE, which is an int. A row
    // can have either one without the other.
    const std::optional<std::string> none;
    const std::string general = "General";
    const std::string fight = "Fight";

    // General
    t.emplace_back(
        general, "Delete game save", [] { E::DeleteSave(); }, std::vector<K>{K::LeftShift, K::Delete});
    t.emplace_back(
        general, "Reset everything", [] { E::ResetEverything(); },
        std::vector<K>{K::LeftShift, K::Backspace});
    t.emplace_back(
        general, "File a Bug report", [] { UserReportVelxSpecifics::ShowUserReport(); },
        std::vector<K>{K::LeftShift, K::R});
    t.emplace_back(
        general, "Auto Bug Repport without Message", [] { UserReportVelxSpecifics::SendSilentReport(); },
        std::vector<K>{K::LeftShift, K::F, K::B});
    t.emplace_back(
        general, "Toggle Allow All Resolution", STANDALONE, [] { E::ToggleAllowAllResolution(); },
        std::vector<K>{K::LeftShift, K::A, K::F});
    t.emplace_back(
        general, "Allow Nav Teleport", [] { E::ToggleNavTeleport(); }, std::vector<K>{K::LeftShift, K::N});
    t.emplace_back(
        general, "Toggle Event selection Mode", [] { E::ToggleEventSelection(); },
        std::vector<K>{K::LeftShift, K::E});
    // The name speaks of a keypad value, but this row's own chord and action cover sector 2 only.
    // Sector 3 is handled by the separate rows that follow.
    t.emplace_back(
        general, "Go to sector [KeyPadValue]", STANDALONE, [] { E::GoToSector(2); },
        std::vector<K>{K::S, K::Keypad2});
    t.emplace_back(
        none, "Go to sector 3", NONE, [] { E::GoToSector(3); }, std::vector<K>{K::S, K::Keypad3});
    // A row holds a single chord, so the digit key above the letters needs its own row beside the
    // keypad one, with the same name and action.
    t.emplace_back(
        none, "Go to sector 3", NONE, [] { E::GoToSector(3); }, std::vector<K>{K::S, K::Alpha3});
    // An empty chord is never matched by the keyboard and is skipped by CheckIntegrity. Rows like
    // this one can run only through a button made for them.
    t.emplace_back(
        general, "Go to sector 2", MOBILE, [] { E::GoToSector(2); }, std::vector<K>{});
    t.emplace_back(
        general, "Go to sector 3", MOBILE, [] { E::GoToSector(3); }, std::vector<K>{});
    t.emplace_back(
        general, "Add Inhibited Fight", STANDALONE_AND_MOBILE, [] { E::ChangeInhibitedFights(1); },
        std::vector<K>{K::UpArrow, K::I});
    t.emplace_back(
        general, "Remove Inhibited Fight", STANDALONE_AND_MOBILE, [] { E::ChangeInhibitedFights(-1); },
        std::vector<K>{K::DownArrow, K::I});

    // Chapters
    t.emplace_back(
        none, "Set Current chapter = [KeyPadValue]", STANDALONE, [] { E::SetChapter(1); },
        std::vector<K>{K::C, K::Keypad1});
    // Starts at 2 because the row above already owns chapter 1 with C and Keypad1. Chapter 4, for
    // example, gets C and Keypad4. Raising the upper bound past 6 would read beyond kKeypad unless
    // that array grows too.
    for (int chapter = 2; chapter <= 6; ++chapter)
        t.emplace_back(
            none, "Set Current chapter = " + std::to_string(chapter), NONE,
            [chapter] { E::SetChapter(chapter); }, std::vector<K>{K::C, kKeypad[chapter]});
    // Here chapter 1 is included, because these rows have no chord and so cannot clash with the
    // keyboard rows. The lambda captures the chapter by value, since the loop variable is gone
    // when the action runs.
    for (int chapter = 1; chapter <= 6; ++chapter)
        t.emplace_back(
            none, "Set Current chapter = " + std::to_string(chapter), MOBILE,
            [chapter] { E::SetChapter(chapter); }, std::vector<K>{});

    // Fight
    t.emplace_back(
        fight, "Quick Victory", [] { E::QuickVictory(); }, std::vector<K>{K::F, K::V});
    t.emplace_back(
        fight, "Quick Defeat", [] { E::QuickDefeat(); }, std::vector<K>{K::F, K::D});
    // The three kill rows share F and K and differ in the last key. With F and K held, pressing A,
    // E or P picks the team, and none of these chords is the beginning of another.
    t.emplace_back(
        fight, "Kill all units", [] { E::KillAllUnits(Team::all); }, std::vector<K>{K::F, K::K, K::A});
    t.emplace_back(
        fight, "Kill all enemy units", [] { E::KillAllUnits(Team::enemy); },
        std::vector<K>{K::F, K::K, K::E});
    t.emplace_back(
        fight, "Kill all player units", [] { E::KillAllUnits(Team::player); },
        std::vector<K>{K::F, K::K, K::P});
    t.emplace_back(
        fight, "Add critical to player", [] { E::AddCritical(Team::player); },
        std::vector<K>{K::F, K::P, K::C});
    t.emplace_back(
        fight, "Add critical to enemy", [] { E::AddCritical(Team::enemy); },
        std::vector<K>{K::F, K::E, K::C});
    t.emplace_back(
        fight, "Clear player criticals", [] { E::ClearCriticals(Team::player); },
        std::vector<K>{K::F, K::P, K::N});
    t.emplace_back(
        fight, "Clear enemy criticals", [] { E::ClearCriticals(Team::enemy); },
        std::vector<K>{K::F, K::E, K::N});
    // The flag separates the two invincibility rows: true is passed for the player alone and false
    // for everyone.
    t.emplace_back(
        fight, "Toggle invincibility for player", [] { E::ToggleInvincibility(true); },
        std::vector<K>{K::F, K::I, K::P});
    t.emplace_back(
        fight, "Toggle invincibility for everyone", [] { E::ToggleInvincibility(false); },
        std::vector<K>{K::F, K::I, K::O});
    t.emplace_back(
        fight, "Player lose current Hull bar", [] { E::LoseHullBar(Team::player); },
        std::vector<K>{K::F, K::P, K::H});
    t.emplace_back(
        fight, "Enemy lose current Hull bar", [] { E::LoseHullBar(Team::enemy); },
        std::vector<K>{K::F, K::E, K::H});
    t.emplace_back(
        fight, "Add Squadron Under mouse for player", STANDALONE,
        [] { E::AddSquadronUnderPointer(Team::player); }, std::vector<K>{K::F, K::Q, K::P});
    t.emplace_back(
        fight, "Add Squadron Under mouse for enemy", STANDALONE,
        [] { E::AddSquadronUnderPointer(Team::enemy); }, std::vector<K>{K::F, K::Q, K::E});
    t.emplace_back(
        fight, "Add Player Squadron dock lock", STANDALONE, [] { E::LockSquadronDocks(Team::player); },
        std::vector<K>{K::F, K::P, K::L});
    t.emplace_back(
        fight, "Add Enemy Squadron dock lock", STANDALONE, [] { E::LockSquadronDocks(Team::enemy); },
        std::vector<K>{K::F, K::E, K::L});
    t.emplace_back(
        fight, "Destroy all squadron in player hangar", STANDALONE, [] { E::EmptyHangar(Team::player); },
        std::vector<K>{K::F, K::P, K::G});
    t.emplace_back(
        fight, "Destroy all squadron in enemy hangar", STANDALONE, [] { E::EmptyHangar(Team::enemy); },
        std::vector<K>{K::F, K::E, K::G});

    // Run
    t.emplace_back(
        none, "Earn some scrap", [] { E::ChangeScrap(500); }, std::vector<K>{K::UpArrow, K::S});
    t.emplace_back(
        none, "Lose some scrap", [] { E::ChangeScrap(-500); }, std::vector<K>{K::DownArrow, K::S});
    t.emplace_back(
        none, "Earn some fuel", [] { E::ChangeFuel(10); }, std::vector<K>{K::UpArrow, K::F});
    t.emplace_back(
        none, "Lose some fuel", [] { E::ChangeFuel(-10); }, std::vector<K>{K::DownArrow, K::F});
    t.emplace_back(
        none, "Earn some commandos", [] { E::ChangeCommandos(10); }, std::vector<K>{K::UpArrow, K::C});
    t.emplace_back(
        none, "Lose some commandos", [] { E::ChangeCommandos(-3); }, std::vector<K>{K::DownArrow, K::C});
    t.emplace_back(
        none, "Lose all achievements", [] { E::LockAllAchievements(); }, std::vector<K>{K::Delete, K::A});
    OutcomeRow(t, none, "Hull Destroy", "lose-hull-s", {K::DownArrow, K::L});
    t.emplace_back(
        none, "Hull Repair", [] { E::RepairHull(); }, std::vector<K>{K::UpArrow, K::L});
    OutcomeRow(t, none, "Earn an Officer", "hero", {K::UpArrow, K::O});
    t.emplace_back(
        none, "Earn a Spe. Off. Right + F[1-12] or Right + 0", STANDALONE, [] { E::EarnSpecialOfficer(1); },
        std::vector<K>{K::RightArrow, K::F1});
    // Officer n sits on function key n, so the index is n - 1: n = 2 reads kFunction[1], which is
    // F2, and n = 12 reads kFunction[11], the last entry. Number 1 has its own row above because
    // that row is in the STANDALONE group.
    for (int n = 2; n <= 12; ++n)
        t.emplace_back(
            none, "Earn a Spe. Off. with 0 + [KeyPadValue]", NONE, [n] { E::EarnSpecialOfficer(n); },
            std::vector<K>{K::RightArrow, kFunction[n - 1]});
    // F1 to F12 are used up by officers 1 to 12, so number 13 takes Keypad0 with the same held
    // arrow.
    t.emplace_back(
        none, "Earn a Spe. Off. with 0 + [KeyPadValue]", NONE, [] { E::EarnSpecialOfficer(13); },
        std::vector<K>{K::RightArrow, K::Keypad0});
    t.emplace_back(
        none, "Earn Next Special officer", [] { E::EarnNextSpecialOfficer(); },
        std::vector<K>{K::RightArrow, K::O});
    OutcomeRow(t, none, "Kill an Officer", "officer-kill-s", {K::DownArrow, K::O});
    OutcomeRow(t, none, "Hurt an Officer (kill it if hurt)", "officer-damage-s", {K::LeftArrow, K::O});
    OutcomeRow(t, none, "Earn a Squadron", "squadron", {K::UpArrow, K::Q});
    t.emplace_back(
        none, "Earn all Squadron", [] { E::EarnAllSquadrons(); }, std::vector<K>{K::LeftShift, K::Q});
    OutcomeRow(t, none, "Repair a squadron", "heal-squadron-s", {K::RightArrow, K::Q});
    OutcomeRow(t, none, "Damage a squadron", "squadron-damage-s", {K::LeftArrow, K::Q});
    OutcomeRow(t, none, "Earn a Weapon", "weapon", {K::UpArrow, K::W});
    t.emplace_back(
        none, "Earn all Weapon", [] { E::EarnAllWeapons(); }, std::vector<K>{K::LeftShift, K::W});
    t.emplace_back(
        none, "Allow hangar overflow", [] { E::ToggleHangarOverflow(); }, std::vector<K>{K::LeftShift, K::O});
    t.emplace_back(
        none, "All weapon + squadrons + no limit", [] { E::EverythingWithoutLimit(); },
        std::vector<K>{K::LeftShift, K::X});
    OutcomeRow(t, none, "Alert up", "alert-up", {K::UpArrow, K::A});
    OutcomeRow(t, none, "Alert down", "alert-down", {K::DownArrow, K::A});

    // Upgrades, unlocks, clones, tutorial and the rest
    const std::string upgrade = "Upgrade";
    OutcomeRow(t, upgrade, "Hull", "upgrade-hull", {K::U, K::H});
    OutcomeRow(t, upgrade, "Refuel", "upgrade-refuel", {K::U, K::R});
    OutcomeRow(t, upgrade, "Squadron Lock Reduction", "upgrade-squadron-lock-reduction", {K::U, K::S});
    OutcomeRow(t, upgrade, "Expedition shuttle", "upgrade-expedition-shuttle", {K::U, K::E});
    OutcomeRow(t, upgrade, "Long Range Scanner", "upgrade-long-range-scanner", {K::U, K::L});
    // The unlock chords extend U and P with a third key. A two-key row on U and P would be the
    // beginning of all three and would be reported as a clash.
    const std::string unlock = "Unlock";
    t.emplace_back(
        unlock, "Unlock Officer", [] { E::UnlockFirstLocked(E::UnlockKind::Officer); },
        std::vector<K>{K::U, K::P, K::O});
    t.emplace_back(
        unlock, "Unlock Battleship", [] { E::UnlockFirstLocked(E::UnlockKind::Battleship); },
        std::vector<K>{K::U, K::P, K::B});
    t.emplace_back(
        unlock, "Unlock Vadar Skin", [] { E::UnlockFirstLocked(E::UnlockKind::Skin); },
        std::vector<K>{K::U, K::P, K::S});
    t.emplace_back(
        std::string("Custo"), "Grow special officer clones", [] { E::GrowSpecialOfficerClones(); },
        std::vector<K>{K::O, K::G, K::U});
    t.emplace_back(
        std::string("Custo"), "Reset special officer clones", [] { E::ResetSpecialOfficerClones(); },
        std::vector<K>{K::O, K::G, K::R});
    t.emplace_back(
        std::string("Tuto"), "Tuto example", [] { E::StartExampleTutorial(); }, std::vector<K>{K::F, K::T});
    t.emplace_back(
        none, "Display rating popup", MOBILE, [] { E::DisplayRatingPopup(); }, std::vector<K>{K::D, K::R});
    // Shows the frame-rate counter in the corner of the screen, and hides it again.
    t.emplace_back(
        none, "Toggle FPS Counter", [] { E::ToggleFpsCounter(); }, std::vector<K>{K::S, K::F, K::C});
    t.emplace_back(
        none, "Delete iCloud Save", MOBILE, [] { E::DeleteCloudSave(); }, std::vector<K>{});
    // The desktop has no developer console to clear.
    t.emplace_back(
        none, "Clear Developer Console", CONSOLES, [] {}, std::vector<K>{});
    return t;
}

// Stable, so rows whose sort keys compare equal keep their written order, as with the two "Go to
// sector 3" rows that have no category. The resulting order is also the order of the panel and the
// order in which matching chords run within a frame.
void DebugShortcutTable::Sort(std::vector<Shortcut>& _shortcuts) {
    std::stable_sort(_shortcuts.begin(), _shortcuts.end(), [](const Shortcut& _a, const Shortcut& _b) {
        // The test must be strictly less than zero. Accepting equality would make two equal rows
        // each come before the other, which breaks the ordering std::stable_sort requires.
        return Tools::ListTools::CompareCulture(_a.SortKey(), _b.SortKey()) < 0;
    });
}

// Visits each pair once and compares the chords over the length of the shorter one, in key order.
// A chord F, K would clash with F, K, A because both begin with F, K, while F, P, C and F, P, N
// differ at the third key and pass. Identical chords clash as well. The list group is not
// considered, so rows meant for different platforms are compared too.
std::vector<std::string> DebugShortcutTable::CheckIntegrity(const std::vector<Shortcut>& _shortcuts) {
    std::vector<std::string> clashes;
    for (std::size_t i = 0; i < _shortcuts.size(); ++i) {
        const std::vector<K>& a = _shortcuts[i].keyCodes;
        // Without this skip the common length would be zero, and std::equal is true for an empty
        // range, so a row without keys would clash with every other row.
        if (a.empty()) continue;
        for (std::size_t j = i + 1; j < _shortcuts.size(); ++j) {
            const std::vector<K>& b = _shortcuts[j].keyCodes;
            if (b.empty()) continue;
            // Limiting the comparison to the shorter chord also keeps std::equal from reading past
            // the end of b.
            const std::size_t common = std::min(a.size(), b.size());
            if (!std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(common), b.begin())) continue;
            clashes.push_back("SHORTCUT: " + _shortcuts[i].name + " and " + _shortcuts[j].name +
                              " have same base shortcut keys");
            Engine::PlatformLog::Assert(clashes.back(), "Debug");
        }
    }
    return clashes;
}

// Sorting comes first, so a clash message names the two rows in their sorted order. The returned
// texts are dropped here, because CheckIntegrity has already reported each clash itself.
std::vector<Shortcut> DebugShortcutTable::Build() {
    std::vector<Shortcut> table = Create();
    Sort(table);
    CheckIntegrity(table);
    return table;
}

}  // namespace Velmora::Platform
