#pragma once

#include "4_game/fight/admirals/player/UnitInfoUITeamColor.h"

namespace Velmora {
class IBattleshipWeapon;
}
namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::Fight {
class DeployableWeapon;
class MiniHexGabaritUI;
}  // namespace Velmora::Fight

namespace Velmora::InfoPanels {

// The info popup's block about one battleship weapon: icon, name, damage per shot, time between
// shots, its impact area, whether it pierces armour and hits the grid, and one sentence about its
// special effect chosen from the shot's data.
class WeaponInfoUI : public Engine::ComponentOf<WeaponInfoUI, Fight::UnitInfoUITeamColor> {
public:
    WeaponInfoUI() = default;
    WeaponInfoUI(const WeaponInfoUI& _other) : ComponentOf(_other) {}

    void Build(float _width = 300.0f);
    // `_deployed` is the fight's deployed weapon behind `_weapon`, when there is one: its live
    // weapon's effect-lasting factor stretches the effect durations.
    void AttachTo(const IBattleshipWeapon& _weapon, const Fight::DeployableWeapon* _deployed = nullptr);

    const IBattleshipWeapon* Unit() const { return unit; }
    Engine::UIText* NameText() const { return weaponNameTMP; }
    Engine::UIText* DamagesText() const { return damagesText; }
    Engine::UIText* DelayText() const { return delayText; }
    Engine::UIText* SpecialDescriptionText() const { return specialDescriptionTMP; }
    Engine::GameObject* SpecialDescriptionHolder() const { return specialDescriptionHolder; }
    Engine::GameObject* NoSpecialHolder() const { return noSpecialHolder; }
    Engine::GameObject* NonPiercerWeapon() const { return nonPiercerWeapon; }
    Engine::GameObject* NonGridWeapon() const { return nonGridWeapon; }

private:
    Engine::UIImage* weaponIcon = nullptr;
    Engine::UIText* weaponNameTMP = nullptr;
    Engine::GameObject* nonPiercerWeapon = nullptr;
    Engine::UIText* nonPiercerText = nullptr;
    Engine::GameObject* nonGridWeapon = nullptr;
    Engine::GameObject* specialDescriptionHolder = nullptr;
    Engine::GameObject* noSpecialHolder = nullptr;
    Engine::UIText* specialDescriptionTMP = nullptr;
    Fight::MiniHexGabaritUI* impactZone = nullptr;
    Engine::UIText* damagesText = nullptr;
    Engine::UIText* delayText = nullptr;
    const IBattleshipWeapon* unit = nullptr;
};

}  // namespace Velmora::InfoPanels
