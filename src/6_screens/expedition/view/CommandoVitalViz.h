#pragma once

#include "2_rules/expedition/ExpeditionTypes.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "5_kit/widgets/Palette.h"

#include <string>

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Expedition {

class IHurtable;

// One member's life line in the team's vitals and in the transmission module: its name, its life
// (life "/" maximum for the leader), its status colour and heartbeat, and how much of its damage
// is still to be shown, one life at a time.
class CommandoVitalViz : public Engine::ComponentOf<CommandoVitalViz> {
public:
    Engine::Color healthyColor = Widgets::Palette::ALLIED;
    Engine::Color hurtColor = Widgets::Palette::WARNING;
    Engine::Color deadColor = Widgets::Palette::CRITICAL;
    float shakeDuration = 1.0f;
    float shakeStrength = 12.0f;
    int shakeVibrato = 4;
    float shakeRandom = 1.0f;

    CommandoVitalViz() = default;
    CommandoVitalViz(const CommandoVitalViz& _other);

    void InitWithCommando(IHurtable& _member);
    void LoadHeroVisual(PlayerStatus::OfficerState& _hero);
    void SetLife(float _life, float _maxLife);
    void SetTrooperName(const std::string& _name) { trooperName = _name; }
    // Shows one life less.
    void UpdateOneDamage();

    bool IsOfficer() const { return officerState != nullptr; }
    IHurtable* Hurtable() const { return trooper; }
    // The life shown minus the member's life, rounded half to even.
    int UnshownDamagesCount() const;
    bool HasUnshownDamages() const { return UnshownDamagesCount() > 0; }

    HurtableStatus Status() const { return status; }
    Engine::Color StatusColor() const { return statusColor; }
    const std::string& LifeText() const { return lifeText; }
    const std::string& TrooperName() const { return trooperName; }
    bool NameShown() const { return nameShown; }
    float LifeBar() const { return lifeBar; }
    float LastShownLife() const { return lastShownLife; }

    // The status of a share of life: out of combat at 0, injured up to half, else healthy.
    static HurtableStatus StatusOf(float _life, float _maxLife);

private:
    PlayerStatus::OfficerState* officerState = nullptr;
    IHurtable* trooper = nullptr;
    float lastShownLife = 0.0f;
    float lifeBar = 0.0f;
    HurtableStatus status = HurtableStatus::Healthy;
    Engine::Color statusColor;
    std::string lifeText;
    std::string trooperName;
    bool nameShown = true;
};

}  // namespace Velmora::Expedition
