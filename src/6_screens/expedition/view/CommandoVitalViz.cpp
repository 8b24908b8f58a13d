/*
 * Turns a member's life into a text, a status, a colour and a bar fraction, which SetLife writes
 * together. InitWithCommando or LoadHeroVisual first binds a member by raw pointer, so the member
 * has to outlive the binding. Damage taken afterwards appears as the gap between the life last
 * shown and the member's own, and repeated UpdateOneDamage calls close that gap.
 */
#include "6_screens/expedition/view/CommandoVitalViz.h"

#include "1_foundation/tools/PlatformOverride.h"
#include "2_rules/playerstatus/IHurtable.h"
#include "2_rules/playerstatus/OfficerState.h"

#include <cmath>

namespace Velmora::Expedition {

namespace {

std::string Whole(float _value) {
    return std::to_string(static_cast<int>(std::nearbyint(_value)));
}

}  // namespace

// Copies the settings alone: the copy is bound to no member and shows no life until it is
// initialised.
CommandoVitalViz::CommandoVitalViz(const CommandoVitalViz& _other)
    : ComponentOf(_other),
      healthyColor(_other.healthyColor),
      hurtColor(_other.hurtColor),
      deadColor(_other.deadColor),
      shakeDuration(_other.shakeDuration),
      shakeStrength(_other.shakeStrength),
      shakeVibrato(_other.shakeVibrato),
      shakeRandom(_other.shakeRandom) {}

void CommandoVitalViz::InitWithCommando(IHurtable& _member) {
    trooper = &_member;
    // Cleared before SetLife, which adds the "/" and maximum whenever an officer is bound.
    officerState = nullptr;
    trooperName = _member.Name();
    nameShown = !Tools::PlatformOverride::IsConsole();
    SetLife(_member.Life(), _member.MaxLife());
}

void CommandoVitalViz::LoadHeroVisual(PlayerStatus::OfficerState& _hero) {
    officerState = &_hero;
    trooper = &_hero;
    nameShown = false;
    SetLife(_hero.Life(), _hero.MaxLife());
}

HurtableStatus CommandoVitalViz::StatusOf(float _life, float _maxLife) {
    // A maximum of 0 or less counts as no life left, which also avoids the division.
    const float share = _maxLife > 0.0f ? _life / _maxLife : 0.0f;
    if (std::fabs(share) < 1e-6f) return HurtableStatus::OutOfCombat;
    if (share <= 0.5f) return HurtableStatus::Injured;
    return HurtableStatus::Healthy;
}

void CommandoVitalViz::SetLife(float _life, float _maxLife) {
    lifeText = Whole(_life);
    if (officerState != nullptr) lifeText += "/" + Whole(officerState->MaxLife());
    status = StatusOf(_life, _maxLife);
    lifeBar = _maxLife > 0.0f ? _life / _maxLife : 0.0f;
    switch (status) {
        case HurtableStatus::OutOfCombat:
            statusColor = deadColor;
            break;
        case HurtableStatus::Injured:
            statusColor = hurtColor;
            break;
        case HurtableStatus::Healthy:
            statusColor = healthyColor;
            break;
    }
    lastShownLife = _life;
}

int CommandoVitalViz::UnshownDamagesCount() const {
    if (trooper == nullptr) return 0;
    // With 5 shown and the member at 3, the result is 2; healing makes it negative.
    return static_cast<int>(std::nearbyint(lastShownLife - trooper->Life()));
}

void CommandoVitalViz::UpdateOneDamage() {
    SetLife(lastShownLife - 1.0f, trooper != nullptr ? trooper->MaxLife() : 0.0f);
}

}  // namespace Velmora::Expedition
