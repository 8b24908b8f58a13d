#pragma once

#include "1_foundation/definitions/IAuxiliarySystem.h"
#include "1_foundation/definitions/IBattleshipWeapon.h"
#include "1_foundation/definitions/IOfficer.h"
#include "1_foundation/definitions/ISquadron.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/tools/IWithInfo.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "4_game/fight/flow/BossSuperPower.h"
#include "4_game/fight/flow/CriticalEffect.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/FightDeployable.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Velmora {
class IBattleshipWeapon;
class IOfficer;
class ISquadron;
namespace PlayerStatus {
class IAuxiliarySystem;
class ITeamed;
}  // namespace PlayerStatus
namespace Tools {
class IWithInfo;
}
namespace Fight {
class BossSuperPower;
class CriticalEffect;
class DeployableWeapon;
class HcoBattleshipPart;
class HexCellObject;
}  // namespace Fight
}  // namespace Velmora

namespace Velmora::InfoPanels {

// The object the info popup is filled with, seen through every kind the popup knows: a battleship
// weapon (and the fight's deployed weapon behind it), an officer, a squadron, a critical effect,
// an auxiliary system, a boss super power, an object with info, or a battleship part. A subject
// made from a shared object holds it weakly, so the popup reads it as gone once its owner drops it.
class InfoSubject {
public:
    InfoSubject() = default;

    // Sees the object through each kind it is; `_object` may be null (the empty subject).
    template <class T>
    static InfoSubject Of(const std::shared_ptr<T>& _object) {
        InfoSubject subject = Ref(_object.get());
        if (_object) {
            subject.life = std::shared_ptr<const void>(_object, static_cast<const void*>(_object.get()));
            subject.shared = true;
        }
        return subject;
    }
    // An object its caller keeps alive while the popup shows it (a scene component, a definition).
    template <class T>
    static InfoSubject Ref(T* _object) {
        InfoSubject subject;
        if (_object == nullptr) return subject;
        subject.identity = static_cast<const void*>(_object);
        subject.typeName = typeid(*_object).name();
        subject.Classify(_object);
        return subject;
    }

    bool IsNull() const { return identity == nullptr; }
    // Not null, and its shared owner (when it has one) still holds it.
    bool Alive() const { return identity != nullptr && (!shared || !life.expired()); }
    const void* Identity() const { return identity; }
    std::string_view TypeName() const { return typeName; }

    const IBattleshipWeapon* weapon = nullptr;
    const Fight::DeployableWeapon* deployableWeapon = nullptr;
    const IOfficer* officer = nullptr;
    ISquadron* squadron = nullptr;
    const Fight::CriticalEffect* critical = nullptr;
    const PlayerStatus::IAuxiliarySystem* auxiliarySystem = nullptr;
    const Fight::BossSuperPower* bossSuperPower = nullptr;
    const Tools::IWithInfo* withInfo = nullptr;
    const Fight::HcoBattleshipPart* battleshipPart = nullptr;
    Fight::HexCellObject* unit = nullptr;
    const PlayerStatus::ITeamed* teamed = nullptr;
    const Fight::FightDeployable* deployable = nullptr;

private:
    template <class T>
    void Classify(T* _object);

    std::weak_ptr<const void> life;
    bool shared = false;
    const void* identity = nullptr;
    std::string_view typeName;
};

}  // namespace Velmora::InfoPanels

namespace Velmora::InfoPanels {

namespace InfoSubjectDetail {
// The object as a `To`, through its type when it converts, else through its dynamic type.
template <class To, class T>
To* As(T* _object) {
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_convertible_v<Plain*, std::remove_const_t<To>*>) {
        return const_cast<Plain*>(_object);
    } else if constexpr (std::is_polymorphic_v<Plain>) {
        return dynamic_cast<To*>(const_cast<Plain*>(_object));
    } else {
        return nullptr;
    }
}
}  // namespace InfoSubjectDetail

template <class T>
void InfoSubject::Classify(T* _object) {
    using InfoSubjectDetail::As;
    deployableWeapon = As<Fight::DeployableWeapon>(_object);
    weapon = deployableWeapon != nullptr ? &deployableWeapon->WeaponState() : As<IBattleshipWeapon>(_object);
    officer = As<IOfficer>(_object);
    squadron = As<ISquadron>(_object);
    critical = As<Fight::CriticalEffect>(_object);
    auxiliarySystem = As<PlayerStatus::IAuxiliarySystem>(_object);
    bossSuperPower = As<Fight::BossSuperPower>(_object);
    withInfo = As<Tools::IWithInfo>(_object);
    battleshipPart = As<Fight::HcoBattleshipPart>(_object);
    unit = As<Fight::HexCellObject>(_object);
    teamed = As<const PlayerStatus::ITeamed>(_object);
    deployable = As<const Fight::FightDeployable>(_object);
}

}  // namespace Velmora::InfoPanels
