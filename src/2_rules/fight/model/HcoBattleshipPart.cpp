/*
 * Stands for one room of a battleship on the battlefield and passes on what concerns the ship as a
 * whole. Weapon protection and heat are asked of the battlefield by team, and a damage source
 * logged on one part is spread to the team's other parts. With no battlefield instance, protection
 * and heat answer false and the log stays on this part.
 */
#include "2_rules/fight/model/HcoBattleshipPart.h"

#include "2_rules/fight/model/BattlefieldGround.h"

#include "2_rules/playerstatus/TeamExtensions.h"

#include <vector>

namespace Velmora::Fight {

namespace {

std::string_view RoomName(PlayerStatus::BattleshipRoom _room) {
    switch (_room) {
        case PlayerStatus::BattleshipRoom::Hull:
            return "Hull";
        case PlayerStatus::BattleshipRoom::Squadrons:
            return "Squadrons";
        case PlayerStatus::BattleshipRoom::Weapons:
            return "Weapons";
        case PlayerStatus::BattleshipRoom::None:
            return "None";
        case PlayerStatus::BattleshipRoom::All:
            return "All";
    }
    // Catches values outside the enumeration, so ToString still gets a label.
    return "None";
}

}  // namespace

HcoBattleshipPart::HcoBattleshipPart(PlayerStatus::Team _team, PlayerStatus::BattleshipRoom _room)
    : HexCellObject(_team, "battleship-part"), battleshipRoom(_room) {
    isTakingSpace = true;
    isBlocking = true;
    isArmoured = true;
}

const FightObjectClass& HcoBattleshipPart::StaticClass() {
    static const FightObjectClass partClass{"HcoBattleshipPart", &HexCellObject::StaticClass()};
    return partClass;
}

std::string HcoBattleshipPart::ToString() const {
    return "HcoBattleshipPart" + std::to_string(Id()) + "_" + std::string(RoomName(battleshipRoom)) + "_" +
           std::string(PlayerStatus::TeamExtensions::Name(Team()));
}

bool HcoBattleshipPart::IsProtectedAgainstBattleshipWeaponDamage() const {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    return battlefield != nullptr && battlefield->IsBattleshipProtectedAgainstWeaponDamage(Team());
}

void HcoBattleshipPart::AddDamageLog(const IDamageSource* _source) {
    // This check ends the mutual calls between parts, so the source must be logged on this part
    // before the loop. With parts A and B, A logs and calls B, B logs and calls A, and A returns
    // here.
    if (WasDamagedDuringBufferTime(_source)) return;
    HexCellObject::AddDamageLog(_source);
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (battlefield == nullptr) return;
    // One buffer for the whole battleship: each other part logs the source too.
    std::vector<std::shared_ptr<HexCellObject>> parts;
    battlefield->FillWithUnits(parts, Team(), StaticClass());
    for (const std::shared_ptr<HexCellObject>& part : parts) {
        if (part.get() != this) part->AddDamageLog(_source);
    }
}

// Heat is counted per team and room by the battlefield, not in this object; the source plays no
// role.
bool HcoBattleshipPart::TryAddHeat(float _amount, const IDamageSource*) {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    return battlefield != nullptr && battlefield->TryAddBattleshipHeat(Team(), battleshipRoom, _amount);
}

}  // namespace Velmora::Fight
