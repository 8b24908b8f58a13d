#pragma once

#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/tools/ModifiableAttributes.h"

#include <map>
#include <vector>

namespace Velmora::UI {

enum class TimeType { userSpeedUpTime = 0 };
enum class TweenOrigin { expedition = 0, commandCenter = 1 };

// The player's speed-up factor (a modifiable attribute, 1 at first) and the tweens that run at
// it: registered tweens take the factor as their time scale, now and whenever it changes;
// completed or killed ones drop out of the lists.
class TimeManager {
public:
    static TimeManager& Instance();
    // A fresh manager (tests).
    static void Reset();

    float UserSpeedupTimeFactor() const;
    bool IsUserSpedup() const { return UserSpeedupTimeFactor() > 1.0f; }
    void SetUserSpeedupTimeFactor(float value);
    void RegisterUserSpeedUpTween(TweenOrigin origin, Engine::TweenHandle tween);
    void CleanUserSpeedUpTweens(TweenOrigin origin);
    std::size_t TweenCount(TweenOrigin origin) const;

    TimeManager();
    TimeManager(const TimeManager&) = delete;
    TimeManager& operator=(const TimeManager&) = delete;

private:
    void OnAttributeChangedCb(TimeType attribute);

    Tools::ModifiableAttributes<TimeType> modifiers;
    std::map<TweenOrigin, std::vector<Engine::TweenHandle>> userSpeedUpTweens;
    Engine::Subscription attributeChanged;
};

}  // namespace Velmora::UI
