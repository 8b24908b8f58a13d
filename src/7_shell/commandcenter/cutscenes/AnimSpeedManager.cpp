/*
 * Speeds up, pauses and restores the engine's time scale, and writes the running time and scale to
 * a text label on each update. The scale belongs to the engine, not to one animation, so a change
 * lasts until something sets it again.
 */
#include "7_shell/commandcenter/cutscenes/AnimSpeedManager.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIText.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace Velmora::Cutscenes {

void AnimSpeedManager::Read(Engine::FieldReader& _fields) {
    _fields.Read("timeText", timeTextName);
}

void AnimSpeedManager::Awake() {
    // A label that is already set is kept. If several children share the name, the last one found
    // wins.
    if (timeTextName.empty() || timeText.Get() != nullptr) return;
    std::vector<Engine::UIText*> texts;
    gameObject().GetComponentsInChildren(texts, true);
    for (Engine::UIText* label : texts) {
        if (label->gameObject().Name() == timeTextName)
            timeText = Engine::ObjectHandle<Engine::UIText>(*label);
    }
}

// Factors build on the current scale: from 1, a factor of 0.5 twice gives 0.25. After a pause the
// product stays 0, so PlayAnimationAtNormalSpeed must come first.
void AnimSpeedManager::SpeedUpAnimation(float _factor) {
    Engine::Time::SetTimeScale(std::clamp(Engine::Time::TimeScale() * _factor, 0.0f, MAX_TIME_SCALE));
}

void AnimSpeedManager::PlayAnimationAtNormalSpeed() {
    Engine::Time::SetTimeScale(1.0f);
}

void AnimSpeedManager::PauseAnimation() {
    Engine::Time::SetTimeScale(0.0f);
}

std::size_t AnimSpeedManager::FormatTimeText(double _time, float _scale, std::array<char, 96>& _out) {
    const int written = std::snprintf(_out.data(), _out.size(), "Time: <b>%.2f</b>\nTime scale: <b>%.2f</b>",
                                      _time, static_cast<double>(_scale));
    // snprintf returns the full length even when it cuts the text, so 120 becomes 95 here.
    return written < 0 ? 0 : std::min(static_cast<std::size_t>(written), _out.size() - 1);
}

void AnimSpeedManager::Update() {
    Engine::UIText* label = timeText.Get();
    if (label == nullptr) return;
    const std::size_t length =
        FormatTimeText(Engine::Time::TimeSinceStart(), Engine::Time::TimeScale(), text);
    label->SetText(std::string_view(text.data(), length));
}

}  // namespace Velmora::Cutscenes
