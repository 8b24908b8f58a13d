/*
 * Gives compile-time names to the icon paths that code refers to directly. A caller either takes a
 * constant or passes an enum value or a tier number to a lookup, which returns a view of a string
 * literal, so nothing is allocated or owned and the view stays valid for the whole program. The
 * lookups for rooms, skills and squadron types answer an unknown value with an empty view, while
 * the tier lookup clamps its argument and so has a mark for any number. The paths carry no file
 * extension.
 */
#pragma once

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/definitions/SquadronType.h"

#include <array>
#include <string_view>

namespace Velmora {

// The vector icons the screens name in code (the definitions name their own in their "icon"
// field): the resources, the tier marks, what a dock card holds, the rooms and the interface's
// glyphs. Each is a file under content/icons/, and the content check holds every one to exist.
struct IconPaths {
    // A constant added to this struct needs its own entry in All as well. The size of All is
    // written out: one entry too many does not compile, while a size raised without an entry
    // leaves an empty path at the end of the list.
    static constexpr std::string_view Fuel = "icons/fuel";
    static constexpr std::string_view Scrap = "icons/scrap";
    static constexpr std::string_view Commandos = "icons/commandos";
    static constexpr std::string_view Quarks = "icons/quarks";

    static constexpr std::string_view KindSquadron = "icons/kind-squadron";
    static constexpr std::string_view KindWeapon = "icons/kind-weapon";
    static constexpr std::string_view Officer = "icons/officer";
    static constexpr std::string_view OfficerInjured = "icons/officer-injured";

    static constexpr std::string_view Pause = "icons/ui-pause";
    static constexpr std::string_view Play = "icons/ui-play";
    static constexpr std::string_view FastForward = "icons/ui-fast-forward";
    static constexpr std::string_view Close = "icons/ui-close";
    static constexpr std::string_view Back = "icons/ui-back";
    static constexpr std::string_view Settings = "icons/ui-settings";
    static constexpr std::string_view Chapters = "icons/ui-chapters";
    static constexpr std::string_view Lock = "icons/ui-lock";

    // The kinds of an expedition's situations (the step log, the situation panel).
    static constexpr std::string_view SituationTreasure = "icons/situation-treasure";
    static constexpr std::string_view SituationDanger = "icons/situation-danger";
    static constexpr std::string_view SituationArtefact = "icons/situation-artefact";
    static constexpr std::string_view SituationPredicament = "icons/situation-predicament";
    static constexpr std::string_view SituationFinal = "icons/situation-final";

    // Both the size of the marks array in Tier and the upper end of its clamp. Raising it without
    // adding a mark compiles, but the new last place then holds an empty view.
    static constexpr int MaxTier = 4;
    // The mark of a tier, kept within 1..MaxTier.
    static constexpr std::string_view Tier(int _tier) {
        constexpr std::array<std::string_view, MaxTier> marks = {"icons/tier-1", "icons/tier-2",
                                                                 "icons/tier-3", "icons/tier-4"};
        // Tiers count from 1 and the array from 0. Tier 3 reads index 2, tier 0 or below reads
        // index 0 (the mark of tier 1), and tier 7 reads index 3 (the mark of tier 4), so the
        // index cannot leave the array.
        return marks[static_cast<std::size_t>(_tier < 1 ? 0 : _tier > MaxTier ? MaxTier - 1 : _tier - 1)];
    }
    // The room's icon; empty for None and All, which are no room.
    static constexpr std::string_view Room(PlayerStatus::BattleshipRoom _room) {
        // There is no default case, so a compiler that warns about unhandled enum values can point
        // here when a room is added.
        switch (_room) {
            case PlayerStatus::BattleshipRoom::Hull:
                return "icons/room-hull";
            case PlayerStatus::BattleshipRoom::Squadrons:
                return "icons/room-squadrons";
            case PlayerStatus::BattleshipRoom::Weapons:
                return "icons/room-weapons";
            // Named only to show that they are left out on purpose of the icons; they leave the
            // switch and reach the empty view below, as does a number cast to the enum that
            // matches no case.
            case PlayerStatus::BattleshipRoom::None:
            case PlayerStatus::BattleshipRoom::All:
                break;
        }
        return {};
    }

    // The officer skill's icon; empty for a value that is no skill.
    static constexpr std::string_view Skill(Expedition::OfficerSkill _skill) {
        // The position in this array is the numeric value of the skill, so the order must follow
        // the enum's values from 0. Reordering either one alone gives skills each other's icons
        // without any compile error.
        constexpr std::array<std::string_view, 9> icons = {
            "icons/skill-piloting",   "icons/skill-demolition",  "icons/skill-fight",
            "icons/skill-hack",       "icons/skill-engineering", "icons/skill-erudition",
            "icons/skill-persuasion", "icons/skill-sharpsenses", "icons/skill-discretion"};
        // A negative value turns into a very large unsigned number here, so the single upper bound
        // check below rejects it too.
        const auto index = static_cast<std::size_t>(_skill);
        return index < icons.size() ? icons[index] : std::string_view{};
    }

    // The picture of a squadron's type (the plate by each unit in a fight); empty for unknown.
    static constexpr std::string_view Squadron(Fight::SquadronType _type) {
        // Spelled out case by case, since the path does not always follow from the type: the
        // turret takes a battleground icon, not one with the squadron prefix.
        switch (_type) {
            case Fight::SquadronType::cruiser:
                return "icons/squadron-cruiser";
            case Fight::SquadronType::fighter:
                return "icons/squadron-fighter";
            case Fight::SquadronType::drone:
                return "icons/squadron-drone";
            case Fight::SquadronType::frigate:
                return "icons/squadron-frigate";
            case Fight::SquadronType::turret:
                return "icons/battleground-turret";
            case Fight::SquadronType::unknown:
                break;
        }
        return {};
    }

    // Every icon above, for the content check.
    static constexpr std::array<std::string_view, 28> All = {Fuel,
                                                             Scrap,
                                                             Commandos,
                                                             Quarks,
                                                             KindSquadron,
                                                             KindWeapon,
                                                             Officer,
                                                             OfficerInjured,
                                                             Pause,
                                                             Play,
                                                             FastForward,
                                                             Close,
                                                             Back,
                                                             Settings,
                                                             Chapters,
                                                             Lock,
                                                             SituationTreasure,
                                                             SituationDanger,
                                                             SituationArtefact,
                                                             SituationPredicament,
                                                             SituationFinal,
                                                             "icons/tier-1",
                                                             "icons/tier-2",
                                                             "icons/tier-3",
                                                             "icons/tier-4",
                                                             "icons/room-hull",
                                                             "icons/room-squadrons",
                                                             "icons/room-weapons"};
};

}  // namespace Velmora
