/*
 * Plays a timeline on its object: switches targets on and off, runs the playables of clip tracks
 * and raises signals as play crosses them. Update feeds a frame's delta to Advance, which raises
 * the signals in the step first, then moves time_ and calls Evaluate to apply the tracks there.
 * Handlers and playables may call back into the player, so the public controls that change play or
 * time raise serial_; the loops compare it after each callback and give up their step if it moved.
 */
#include "1_foundation/engine/TimelinePlayer.h"

#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

// Copies the setup only. The copy starts with default play state and builds its own playables,
// which are held by unique owners and cannot be shared.
TimelinePlayer::TimelinePlayer(const TimelinePlayer& other)
    : ComponentOf<TimelinePlayer>(other),
      timelinePath_(other.timelinePath_),
      timeline_(other.timeline_),
      playOnAwake_(other.playOnAwake_),
      wrapMode_(other.wrapMode_),
      updateMode_(other.updateMode_) {}

void TimelinePlayer::Read(FieldReader& fields) {
    if (fields.Read("timeline", timelinePath_)) {
        timeline_ = TimelineAsset::Load(timelinePath_);
        if (!timeline_) fields.Report("timeline \"" + timelinePath_ + "\" could not be loaded");
    }
    fields.Read("playOnAwake", playOnAwake_);
    std::string text;
    if (fields.Read("wrapMode", text)) {
        if (text == "none")
            wrapMode_ = TimelineWrapMode::None;
        else if (text == "hold")
            wrapMode_ = TimelineWrapMode::Hold;
        else if (text == "loop")
            wrapMode_ = TimelineWrapMode::Loop;
        else
            fields.Report("unknown wrap mode \"" + text + "\"");
    }
    if (fields.Read("timeUpdateMode", text)) {
        if (text == "gameTime")
            updateMode_ = TimelineUpdateMode::GameTime;
        else if (text == "unscaledGameTime")
            updateMode_ = TimelineUpdateMode::UnscaledGameTime;
        else if (text == "manual")
            updateMode_ = TimelineUpdateMode::Manual;
        else
            fields.Report("unknown time update mode \"" + text + "\"");
    }
}

// Drops the old timeline's playables and rewinds, without raising onStopped_ even if it was
// playing.
void TimelinePlayer::SetTimeline(std::shared_ptr<const TimelineAsset> timeline) {
    ++serial_;
    timeline_ = std::move(timeline);
    clips_.clear();
    clipsBuilt_ = false;
    state_ = TimelinePlayState::Stopped;
    time_ = 0.0;
    signalsFromStart_ = true;
}

// From stopped, play begins at the current time_, so a SetTime made before is honoured, and
// playables are made afresh. From paused it carries on with the existing ones. The first frame is
// applied at once, but signals wait for the first Advance.
void TimelinePlayer::Play() {
    ++serial_;
    if (state_ == TimelinePlayState::Playing) return;
    if (state_ == TimelinePlayState::Stopped) {
        signalsFromStart_ = true;
        clips_.clear();
        clipsBuilt_ = false;
    }
    state_ = TimelinePlayState::Playing;
    Evaluate();
}

void TimelinePlayer::Pause() {
    ++serial_;
    if (state_ == TimelinePlayState::Playing) state_ = TimelinePlayState::Paused;
}

void TimelinePlayer::Resume() {
    ++serial_;
    if (state_ == TimelinePlayState::Paused) state_ = TimelinePlayState::Playing;
}

// Activations are left as last applied. onStopped_ comes last, so its handlers find the player
// already rewound and may start it again; stopping a stopped player raises nothing.
void TimelinePlayer::Stop() {
    ++serial_;
    const bool wasRunning = state_ != TimelinePlayState::Stopped;
    state_ = TimelinePlayState::Stopped;
    time_ = 0.0;
    signalsFromStart_ = true;
    clips_.clear();
    clipsBuilt_ = false;
    if (wasRunning) onStopped_.Raise();
}

// Only moves the time; nothing is applied until the next Evaluate or Advance. A signal exactly at
// the new time will be raised.
void TimelinePlayer::SetTime(double time) {
    ++serial_;
    time_ = std::clamp(time, 0.0, Duration());
    signalsFromStart_ = true;
}

void TimelinePlayer::Evaluate() {
    if (!timeline_ || !awake_) return;
    for (const TimelineActivationTrack& track : timeline_->ActivationTracks()) {
        GameObject* target = AnimatorBindings::FindTarget(gameObject(), track.target);
        // The player's own object is left out, so a track cannot switch off the object that plays
        // it.
        if (target == nullptr || target == &gameObject()) continue;
        const bool active = std::any_of(
            track.clips.begin(), track.clips.end(),
            [this](const TimelineActivationClip& c) { return time_ >= c.start && time_ < c.end; });
        if (target->ActiveSelf() != active) target->SetActive(active);
    }
    // While stopped, activations can still be applied at a chosen time, but no playables are made
    // or run.
    if (state_ != TimelinePlayState::Stopped) PrepareClips();
}

void TimelinePlayer::BuildClips() {
    // Set even if no clip results, so an empty timeline is not built again, nor a missing kind
    // logged, every frame.
    clipsBuilt_ = true;
    clips_.clear();
    for (const TimelineClipTrack& track : timeline_->ClipTracks()) {
        GameObject* target =
            track.target.empty() ? &gameObject() : AnimatorBindings::FindTarget(gameObject(), track.target);
        const TimelineClipKinds::Factory* factory = TimelineClipKinds::Find(track.kind);
        if (factory == nullptr)
            PlatformLog::Write(LogType::Error,
                               "no clip kind \"" + track.kind + "\" for the clips of " + gameObject().Name(),
                               "Timeline");
        // An unknown kind still adds a null entry for each clip, because PrepareClips matches
        // clips to playables by position alone.
        for (const TimelineClip& clip : track.clips)
            clips_.push_back(factory != nullptr ? (*factory)(clip.fields, target) : nullptr);
    }
}

void TimelinePlayer::PrepareClips() {
    if (!clipsBuilt_) BuildClips();
    // Holds the timeline so that its tracks outlive the loop if a playable replaces it.
    const auto keep = timeline_;
    const unsigned serial = serial_;
    std::size_t index = 0;
    for (const TimelineClipTrack& track : keep->ClipTracks()) {
        for (const TimelineClip& clip : track.clips) {
            TimelinePlayable* playable = index < clips_.size() ? clips_[index].get() : nullptr;
            // Counted before any skip, to stay in step with the clips.
            ++index;
            if (playable == nullptr || time_ < clip.start || time_ >= clip.end) continue;
            playable->PrepareFrame(time_ - clip.start);
            // A clip that stopped, moved or replaced the timeline ends this frame's clips.
            if (serial_ != serial) return;
        }
    }
}

// Raises the signals after `from` up to and including `to`, and returns false if a handler took
// control, in which case the caller must leave time_ alone. Stepping from 1.0 to 2.0 skips a
// signal at 1.0, raised by the step before, and raises one at 2.0.
bool TimelinePlayer::RaiseSignals(double from, double to) {
    const auto keep = timeline_;
    const unsigned serial = serial_;
    const bool inclusive = signalsFromStart_;
    // Cleared before any handler runs, so that a handler's SetTime or Stop can set it again for
    // the next step.
    signalsFromStart_ = false;
    for (const TimelineSignal& signal : keep->Signals()) {
        if (signal.time > to) break;
        if (inclusive ? signal.time < from : signal.time <= from) continue;
        // Handlers see the signal's time; one that pauses here resumes after this signal.
        time_ = signal.time;
        onSignal_.Raise(signal.name);
        if (serial_ != serial) {
            // Applies the tracks at the time the handler left, since Advance returns without doing
            // so.
            if (state_ != TimelinePlayState::Stopped) Evaluate();
            return false;
        }
    }
    return true;
}

void TimelinePlayer::Advance(double deltaTime) {
    if (!timeline_ || state_ != TimelinePlayState::Playing || deltaTime < 0.0) return;
    const double duration = timeline_->Duration();
    const double from = time_;
    double to = from + deltaTime;
    if (to < duration) {
        if (!RaiseSignals(from, to)) return;
        time_ = to;
        Evaluate();
        return;
    }
    // The end is reached in this step.
    if (!RaiseSignals(from, duration)) return;
    switch (wrapMode_) {
        // The player stays in the Playing state, so each update comes back here and applies the
        // last frame again. Signals at the end are not repeated, as the range then starts at the
        // end and excludes it.
        case TimelineWrapMode::Hold:
            time_ = duration;
            Evaluate();
            return;
        case TimelineWrapMode::Loop:
            // With a duration of 10, a step of 23 from 9 reaches 32: signals up to 10 are raised,
            // then (32 - 10) mod 10 = 2, so those from 0 to 2 follow. Playables are kept across
            // loops.
            if (duration > 0.0) {
                // Past several loops in one step, only the last is played.
                to = std::fmod(to - duration, duration);
                signalsFromStart_ = true;
                if (!RaiseSignals(0.0, to)) return;
                time_ = to;
            } else {
                time_ = 0.0;
            }
            Evaluate();
            return;
        case TimelineWrapMode::None:
            // The tracks are applied at the end first, because Stop rewinds without applying
            // anything.
            time_ = duration;
            Evaluate();
            Stop();
            return;
    }
}

void TimelinePlayer::Awake() {
    // Must precede Play, whose Evaluate does nothing until this is set.
    awake_ = true;
    if (playOnAwake_ && timeline_) Play();
}

void TimelinePlayer::Update() {
    if (state_ != TimelinePlayState::Playing) return;
    switch (updateMode_) {
        case TimelineUpdateMode::GameTime:
            Advance(Time::DeltaTime());
            break;
        case TimelineUpdateMode::UnscaledGameTime:
            Advance(Time::UnscaledDeltaTime());
            break;
        // Time moves only when other code calls Advance.
        case TimelineUpdateMode::Manual:
            break;
    }
}

}  // namespace Velmora::Engine
