#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"

#include <string>
#include <string_view>

namespace Velmora::Fight {

// One leaf of a weapon door in the top view: it plays the door's "Open" and "Close" animations,
// each ANIMATION_DURATION long, by sliding its rectangle aside on the fight's time, and reports each
// animation it completes.
class DoorLeaf : public Engine::ComponentOf<DoorLeaf> {
public:
    static constexpr float ANIMATION_DURATION = 0.5f;

    Engine::Event<DoorLeaf&> OnAnimationComplete;

    DoorLeaf() = default;
    DoorLeaf(const DoorLeaf& _other) : ComponentOf<DoorLeaf>(_other) {}

    // `_slide` is how far, and which way, the leaf moves when the door opens.
    void Build(float _slide);
    void SetAnimation(std::string_view _name, float _startTime, float _timeScale);
    bool IsPlaying() const { return playing; }
    const std::string& AnimationName() const { return animation; }
    // Seconds played of the current animation.
    float TrackTime() const { return trackTime; }
    static float AnimationDuration(std::string_view _name);
    // 0 closed, 1 open.
    float Openness() const;

protected:
    void Update() override;

private:
    void Place();

    std::string animation = "Open";
    float trackTime = 0.0f;
    float timeScale = 0.0f;
    bool playing = false;
    float slide = 0.0f;
    float restX = 0.0f;
    bool built = false;
};

}  // namespace Velmora::Fight
