#pragma once

#include "2_rules/fight/model/FeedbackColorType.h"
#include "2_rules/fight/model/HcoAbilityKind.h"

#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Vector3.h"

#include <functional>
#include <string_view>

namespace Velmora {
class Configuration;
class FightConfiguration;
class HcoAbilitySettings;
}  // namespace Velmora

namespace Velmora::Fight {

class HexCellObject;
class IBattlefieldGround;

// One ability of a battlefield unit. Every ability shares one timer model: the timer fills with the
// unit's time scaled by the ability's and the unit's speed factors; while its reset rule holds it
// goes back to 0; a full action ability acts (when it may) and starts again, a full status ability
// switches on. A short countdown can hold the timer still instead of resetting it (the reset
// protection some battleships have). Subclasses change the duration, the reset rule, the act and
// what they set up on their unit when added; an ability lives as long as its unit.
class HcoAbility : public PlayerStatus::ITeamed {
public:
    // The most acts one update may chain when a large step overflows the timer several times.
    static constexpr int MAX_ACTS_PER_UPDATE = 64;

    Engine::Event<HcoAbility&> OnTimerStarted;
    // The ability, its timer capped at the duration, and the duration.
    Engine::Event<HcoAbility&, float, float> OnTimerUpdated;
    Engine::Event<HcoAbility&> OnTimerReset;
    Engine::Event<HcoAbility&> OnAbilityActivationChanged;
    Engine::Event<HcoAbility&> OnAbilityActed;

    HcoAbility(HcoAbilityKind _kind, HcoAbilityName _name, HexCellObject& _owner);
    ~HcoAbility() override;
    HcoAbility(const HcoAbility&) = delete;
    HcoAbility& operator=(const HcoAbility&) = delete;

    PlayerStatus::Team Team() const override;
    // Acting makes a hidden owner visible.
    virtual bool ActionInterruptStealth() const { return false; }
    // Whether ordinary updates fill the timer (an immediate advance always does).
    virtual bool TimerIsActive() const { return true; }
    virtual float TimerDuration() const { return -1.0f; }
    // The duration in seconds of fight time.
    virtual float RealTimeDuration() const;
    virtual float TimerSpeedFactor() const { return 1.0f; }
    // One step; the flag marks an immediate advance of cooldowns, which ignores the reset rule,
    // the speed factors, a stunned owner and TimerIsActive.
    virtual void Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime);
    virtual bool CanAct() const;
    virtual void OnAbilityAdded() {}
    virtual void OnAbilityRemoved() {}
    // Every update of the final second before the timer is full.
    virtual void OnTimerAlmostFinished() {}
    virtual void NotifyTimerStarted();
    virtual void ResetTimer(bool _force);
    virtual bool ShouldResetTimer() const;
    virtual void Act() {}
    virtual void Activate();
    virtual void Deactivate();
    virtual void OnArrivedOnBattlefield() {}

    HcoAbilityKind Kind() const { return kind; }
    HcoAbilityName AbilityName() const { return abilityName; }
    bool IsActive() const { return isActive; }
    HexCellObject& AbilityOwner() const { return hco; }
    float Timer() const { return timer; }
    float DelayCountdown() const { return delayCountdown; }
    float BaseSpeedFactor() const { return baseSpeedFactor; }
    float TimerPercent() const;
    bool IsStateActive() const { return kind == HcoAbilityKind::Status && isActive; }
    bool IsReadyToAct() const { return timer >= TimerDuration() && delayCountdown <= 0.0f; }
    bool TryActivate();
    bool TryDeactivate();
    void NotifyOnActivationChange() { OnAbilityActivationChanged.Raise(*this); }
    void SetBaseSpeedFactor(float _speedFactor) { baseSpeedFactor = _speedFactor; }

    // The side of a modifier's source when that source is an ability or a unit of the fight;
    // null for any other source.
    static const PlayerStatus::ITeamed* TeamedSource(const void* _source);

protected:
    // The fight in progress, or null.
    static IBattlefieldGround* Ground();
    // The fight's tuning (the battlefield's, else the built-in defaults).
    static const FightConfiguration& FightSettings();
    static const HcoAbilitySettings& Settings();
    // The configuration root of the fight, or null.
    static const Configuration* GameConfiguration();
    // The base rule of CanAct: not while capturing, and only while the fight runs.
    bool BaseCanAct() const;
    void SetTimer(float _timer) { timer = _timer; }
    // Calls the visitor on every unit at distance _min to _max of the owner's main cell, in the grid's
    // order (a unit found on two of those cells is visited twice); nothing while off the grid.
    void ForEachNeighbour(int _min, int _max, const std::function<void(HexCellObject&)>& _visit) const;
    // The first unit at distance 1 that is a battleship part of an enemy of the owner, or null.
    HexCellObject* FirstAdjacentEnemyBattleshipPart() const;
    // A floating text with this ability's icon at a position, in that colour.
    void ShowTextAndIcon(Engine::Vector3 _position, std::string_view _text, std::string_view _icon,
                         FeedbackColorType _color) const;

    HexCellObject& hco;

private:
    // Steps 1 to 3 of an update; the time left over by an act, or a negative value when done.
    float UpdateOnce(float _deltaTime, bool _isImmediateAbsoluteDeltaTime);

    HcoAbilityKind kind;
    HcoAbilityName abilityName;
    float delayCountdown = 0.0f;
    float timer = 0.0f;
    bool timerHasBeenReset = true;
    float baseSpeedFactor = 1.0f;
    bool isActive = false;
};

}  // namespace Velmora::Fight
