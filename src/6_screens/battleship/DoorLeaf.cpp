/*
 * Turns a track time into a sideways offset. SetAnimation picks the name, start and speed, Update
 * advances the time, and Place writes the position measured from restX. Build has to run before
 * the leaf can move, since Place does nothing until then.
 */
#include "6_screens/battleship/DoorLeaf.h"

#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Time.h"

#include <algorithm>

namespace Velmora::Fight {

using Widgets::WidgetKit;

void DoorLeaf::Build(float _slide) {
    slide = _slide;
    restX = WidgetKit::RectOf(gameObject()).AnchoredPosition().x;
    built = true;
    Place();
}

float DoorLeaf::AnimationDuration(std::string_view) {
    return ANIMATION_DURATION;
}

// A time scale of zero or less only poses the leaf at the start time, and no completion is raised.
void DoorLeaf::SetAnimation(std::string_view _name, float _startTime, float _timeScale) {
    animation = std::string(_name);
    trackTime = std::clamp(_startTime, 0.0f, ANIMATION_DURATION);
    timeScale = _timeScale;
    playing = _timeScale > 0.0f;
    Place();
}

// Any name but "Open" runs backwards: at 0.125 s of 0.5 s, "Open" gives 0.25 and "Close" 0.75.
float DoorLeaf::Openness() const {
    const float t = trackTime / ANIMATION_DURATION;
    return animation == "Open" ? t : 1.0f - t;
}

void DoorLeaf::Place() {
    if (!built) return;
    Engine::RectTransform& rect = WidgetKit::RectOf(gameObject());
    rect.SetAnchoredPosition({restX + slide * Openness(), rect.AnchoredPosition().y});
}

void DoorLeaf::Update() {
    if (!playing) return;
    trackTime += Engine::Time::DeltaTime() * timeScale;
    if (trackTime >= ANIMATION_DURATION) {
        trackTime = ANIMATION_DURATION;
        // Cleared before the event, so a handler can start the next animation without it being
        // stopped here.
        playing = false;
        Place();
        OnAnimationComplete.Raise(*this);
        return;
    }
    Place();
}

}  // namespace Velmora::Fight
