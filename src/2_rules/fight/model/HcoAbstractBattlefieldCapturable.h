#pragma once

#include "2_rules/fight/model/HcoSquadron.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Fight {

// A battery that belongs to nobody until a squadron of either side has stayed idle next to it for
// the capture time; it then serves that side for the rest of the fight. Each squadron next to it
// builds up its own progress, which it loses when it is hurt, leaves or stops being able to
// capture. The pirate mutator on a squadron's battleship speeds up its captures.
class HcoAbstractBattlefieldCapturable : public HcoSquadron {
public:
    struct CaptureTime {
        float time = 0.0f;
        std::int64_t frameUpdatedAt = 0;
    };
    // Whether the capturable's view reports its turret ready to fire; none: not ready.
    using ViewReadiness = std::function<bool(const HexCellObject&)>;

    Engine::Event<HcoAbstractBattlefieldCapturable&> OnCaptured;

    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }

    void Update(float _deltaTime) override;
    bool IsReadyToFire() const override;
    bool IsCapturable() const override { return true; }
    bool IsFlagCaptured() const { return Team() != PlayerStatus::Team::none; }
    float CaptureDuration() const { return captureDuration; }
    void SetCaptureDuration(float _duration) { captureDuration = _duration; }

    static bool HcoCanCapture(const HexCellObject& _unit);
    // Whether any capturable exists at all: without one no unit can be capturing, which every
    // unit's abilities ask each frame.
    static bool AnyExists() { return LiveCount::Count() > 0; }
    static void SetViewReadinessQuery(ViewReadiness _query) { Readiness() = std::move(_query); }
    void UpdateCaptureTimers(float _deltaTime);
    void ActivateFor(PlayerStatus::Team _team);
    bool IsHcoCapturing(const HexCellObject* _unit) const;
    float GetCapturePercentFor(const HexCellObject* _unit) const;
    float GetCaptureRemainingTime(const HexCellObject* _unit) const;
    int GetCapturePosition(const HexCellObject* _unit) const;
    static HexCellObject* GetFirstHcoAbleToCapture(const HexCell& _cell);

protected:
    HcoAbstractBattlefieldCapturable(std::string_view _name, float _captureDuration);

private:
    // Counts the capturables alive, whichever way they were made.
    struct LiveCount {
        LiveCount() { ++Count(); }
        LiveCount(const LiveCount&) { ++Count(); }
        LiveCount& operator=(const LiveCount&) { return *this; }
        ~LiveCount() { --Count(); }
        static int& Count() {
            static int count = 0;
            return count;
        }
    };

    const CaptureTime* Progress(const HexCellObject* _unit) const;
    void DropProgress(const HexCellObject* _unit);
    void OnMainCellChangedCb(HexCell* _previousCell);
    void RegisterNeighbourCell(HexCell& _cell);
    void WatchDamage(HexCellObject& _unit);
    void OnTakingDamagesCb(HexCellObject& _unit, float _amount);
    static ViewReadiness& Readiness() {
        static ViewReadiness query;
        return query;
    }

    float captureDuration;
    // In the order the squadrons started capturing.
    std::vector<std::pair<const HexCellObject*, CaptureTime>> captureTimeDict;
    Engine::Subscription mainCellSubscription;
    std::vector<Engine::Subscription> neighbourCellSubscriptions;
    std::vector<std::pair<const HexCellObject*, Engine::Subscription>> damageSubscriptions;
    LiveCount live;
};

// The battery that fires at battleships once captured.
class HcoAntiBattleshipBatteryCapturable : public HcoAbstractBattlefieldCapturable {
public:
    static constexpr std::string_view DEFINITION_ID = "battleground-anti-battleship-tower";
    HcoAntiBattleshipBatteryCapturable();
    static float CaptureTimeInConfig();
};

// The battery that fires at squadrons once captured.
class HcoAntiSquadronBatteryCapturable : public HcoAbstractBattlefieldCapturable {
public:
    static constexpr std::string_view DEFINITION_ID = "battleground-anti-squadron-tower";
    HcoAntiSquadronBatteryCapturable();
    static float CaptureTimeInConfig();
};

// The station that heals its side's squadrons once captured.
class HcoSquadronHealCapturable : public HcoAbstractBattlefieldCapturable {
public:
    static constexpr std::string_view DEFINITION_ID = "battleground-capturable-heal";
    HcoSquadronHealCapturable();
    static float CaptureTimeInConfig();
};

}  // namespace Velmora::Fight
