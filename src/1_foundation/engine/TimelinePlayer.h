#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/TimelineAsset.h"
#include "1_foundation/engine/TimelinePlayable.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {

enum class TimelinePlayState { Stopped, Playing, Paused };
// At the end: stop (time back to 0, OnStopped), hold the last frame while playing, or loop.
enum class TimelineWrapMode { None, Hold, Loop };
// What moves the time: the frame's scaled time, its unscaled time, or only SetTime calls.
enum class TimelineUpdateMode { GameTime, UnscaledGameTime, Manual };

// Plays a cutscene timeline on its object: activation tracks switch objects under it on and off,
// signal tracks raise OnSignal when play crosses their time, and the clips of clip tracks, made
// each time play starts from stopped, are given every frame prepared within them. Stepped in Update. Jumps
// (SetTime) raise no signals; Evaluate shows the current time's activations without moving.
//
// Scene layout fields: "timeline" (resource path), "playOnAwake" (false), "wrapMode" ("none",
// "hold", "loop"), "timeUpdateMode" ("gameTime", "unscaledGameTime", "manual").
class TimelinePlayer : public ComponentOf<TimelinePlayer> {
public:
    TimelinePlayer() = default;
    // Copies the settings; the copy is stopped at time 0 with no listeners.
    TimelinePlayer(const TimelinePlayer& other);

    void Read(FieldReader& fields) override;

    void SetTimeline(std::shared_ptr<const TimelineAsset> timeline);
    const TimelineAsset* Timeline() const { return timeline_.get(); }

    // Starts from the current time (0 after Stop), or resumes when paused.
    void Play();
    void Pause();
    void Resume();
    // Back to time 0, stopped; raises OnStopped when it was playing or paused.
    void Stop();
    // Applies the activations of the current time.
    void Evaluate();

    TimelinePlayState State() const { return state_; }
    bool IsPlaying() const { return state_ == TimelinePlayState::Playing; }
    double Time() const { return time_; }
    // Moves to `time` (clamped to the timeline); the signals in between are not raised.
    void SetTime(double time);
    double Duration() const { return timeline_ ? timeline_->Duration() : 0.0; }

    TimelineWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(TimelineWrapMode mode) { wrapMode_ = mode; }
    TimelineUpdateMode TimeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(TimelineUpdateMode mode) { updateMode_ = mode; }

    Event<>& OnStopped() { return onStopped_; }
    Event<const std::string&>& OnSignal() { return onSignal_; }

    // Plays `deltaTime` seconds forward (what Update does while playing).
    void Advance(double deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    // Raises the signals in (from, to] (or [from, to] after a start or jump), each with the time at
    // the signal; false when a handler paused, moved, stopped or replaced the timeline, so the
    // caller stops there.
    bool RaiseSignals(double from, double to);
    // Makes the clips of the clip tracks, once per start from stopped.
    void BuildClips();
    // Gives the frame to every clip the current time is within.
    void PrepareClips();

    std::string timelinePath_;
    std::shared_ptr<const TimelineAsset> timeline_;
    bool playOnAwake_ = false;
    TimelineWrapMode wrapMode_ = TimelineWrapMode::None;
    TimelineUpdateMode updateMode_ = TimelineUpdateMode::GameTime;
    TimelinePlayState state_ = TimelinePlayState::Stopped;
    double time_ = 0.0;
    bool signalsFromStart_ = true;  // a signal exactly at the current time is still due
    bool awake_ = false;
    unsigned serial_ = 0;  // counts the changes of time or state made from outside a step
    // The clips of every clip track, in track and clip order (none for a clip of an unknown kind).
    std::vector<std::unique_ptr<TimelinePlayable>> clips_;
    bool clipsBuilt_ = false;
    Event<> onStopped_;
    Event<const std::string&> onSignal_;
};

}  // namespace Velmora::Engine
