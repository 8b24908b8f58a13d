/*
 * Holds one speed factor as an attribute and applies it to the registered tweens. Setting the
 * factor changes the attribute, and its change event, subscribed to in the constructor, leads back
 * to the manager, which updates the tweens. They are grouped by origin, so one group can be
 * dropped without the other.
 */
#include "1_foundation/ui/TimeManager.h"

#include <memory>

namespace Velmora::UI {

namespace {
std::unique_ptr<TimeManager>& Slot() {
    static std::unique_ptr<TimeManager> instance;
    return instance;
}
}  // namespace

TimeManager& TimeManager::Instance() {
    if (Slot() == nullptr) Slot() = std::make_unique<TimeManager>();
    return *Slot();
}

void TimeManager::Reset() {
    Slot().reset();
}

TimeManager::TimeManager() {
    // Set before the subscription, so the starting value does not run the callback.
    modifiers.SetBaseValue(TimeType::userSpeedUpTime, 1.0f);
    attributeChanged = modifiers.OnAttributeChanged.Subscribe(
        [this](TimeType attribute, float, float) { OnAttributeChangedCb(attribute); });
}

float TimeManager::UserSpeedupTimeFactor() const {
    return modifiers.GetValue(TimeType::userSpeedUpTime);
}

void TimeManager::SetUserSpeedupTimeFactor(float value) {
    modifiers.ModifyOrAddModifier("userSpeedUp", this, TimeType::userSpeedUpTime,
                                  Tools::AttributeModifierType::Set, value, -1.0f, std::nullopt, true);
}

void TimeManager::OnAttributeChangedCb(TimeType attribute) {
    if (attribute != TimeType::userSpeedUpTime) return;
    for (auto& [origin, tweens] : userSpeedUpTweens) {
        // Ended tweens are removed here, not when they end, so until the next change TweenCount
        // may still include them.
        std::erase_if(tweens, [](const Engine::TweenHandle& t) { return !t.IsActive(); });
    }
    const float factor = UserSpeedupTimeFactor();
    for (auto& [origin, tweens] : userSpeedUpTweens) {
        for (Engine::TweenHandle& tween : tweens) tween.SetTimeScale(factor);
    }
}

void TimeManager::RegisterUserSpeedUpTween(TweenOrigin origin, Engine::TweenHandle tween) {
    // Needed at once, because the callback reaches a tween only when the factor changes later.
    tween.SetTimeScale(UserSpeedupTimeFactor());
    userSpeedUpTweens[origin].push_back(tween);
}

void TimeManager::CleanUserSpeedUpTweens(TweenOrigin origin) {
    auto it = userSpeedUpTweens.find(origin);
    // Forgets the handles without killing the tweens; they no longer follow later changes of the
    // factor.
    if (it != userSpeedUpTweens.end()) it->second.clear();
}

std::size_t TimeManager::TweenCount(TweenOrigin origin) const {
    auto it = userSpeedUpTweens.find(origin);
    return it != userSpeedUpTweens.end() ? it->second.size() : 0;
}

}  // namespace Velmora::UI
