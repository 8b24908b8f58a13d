/*
 * Translates auxiliary system types to names and back through one table whose positions are the
 * enum's numeric values. The text key and the list of types rest on the same numbering.
 */
#include "playerstatus/AuxiliarySystemTypeExtension.h"

#include <array>

namespace Velmora::PlayerStatus {
namespace {

// Order matters: value 4 reads "RepairDrones", so an entry moved or inserted here renames each
// type after it.
constexpr std::array<std::string_view, 30> kNames = {
    "PirateTransponder",   "BattleshipWeaponImmunity",  "NotUsedAnymore1",     "QuarksCoolingSystem",
    "RepairDrones",        "ScrapperDeployer",          "ScrapRecovery",       "PreIgniter",
    "RiskyWinner",         "QuickUndeployer",           "Boomer",              "CineticCharger",
    "TacticalLogs",        "MutatorHouseas",            "Opportunist",         "Invisibility",
    "AsteroidFieldMapper", "MutatorPirate",             "PoisonedWeapons",     "MutatorChurch",
    "MutatorHousekb",      "MutatorScrapper",           "MutatorEmpireVidiza", "MutatorZavozad",
    "MutatorPhalanx",      "InvincibilityOnShieldDown", "DamagesOnShieldDown", "BattleshipDamagesBlanket",
    "IgnoreFleeSlowDown",  "AdvanceHcoAbility",
};

// Casts 0 to 29 in turn, so the array size must match the name table.
constexpr std::array<AuxiliarySystemType, 30> MakeAll() {
    std::array<AuxiliarySystemType, 30> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<AuxiliarySystemType>(i);
    return all;
}

constexpr std::array<AuxiliarySystemType, 30> kAll = MakeAll();

}  // namespace

std::string_view AuxiliarySystemTypeExtension::Name(AuxiliarySystemType _type) {
    const auto index = static_cast<std::size_t>(_type);
    // A negative value turns into a huge unsigned index and fails this same bound check.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<AuxiliarySystemType> AuxiliarySystemTypeExtension::FromName(std::string_view _name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == _name) return static_cast<AuxiliarySystemType>(i);
    }
    return std::nullopt;
}

// A value outside the table leaves the middle part of the key empty.
std::string AuxiliarySystemTypeExtension::GetNamedKey(AuxiliarySystemType _type) {
    return "velx.definition.auxiliarySystems." + std::string(Name(_type)) + ".name";
}

std::span<const AuxiliarySystemType> AuxiliarySystemTypeExtension::AllTypes() { return kAll; }

}  // namespace Velmora::PlayerStatus
