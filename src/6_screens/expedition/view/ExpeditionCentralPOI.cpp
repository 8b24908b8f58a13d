/*
 * Builds and plays the scan of the planet hologram as one tween sequence whose setters write the
 * pose fields that the accessors expose. The whole animation is drawn at random up front:
 * alternating search and lock phases are appended, then a timer tween is laid over their summed
 * length. Prepare, a new build and destruction each kill the running scan first, since its tweens
 * hold a raw pointer to this component.
 */
#include "6_screens/expedition/view/ExpeditionCentralPOI.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"

#include <cmath>

namespace Velmora::Expedition {

namespace {
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// A linear 0 → 1 tween whose progress the setter turns into a pose.
template <typename Setter>
Engine::TweenHandle Progress(float _duration, Setter _setter) {
    // The getter returns a constant 0, so a step starts from 0 whatever the component's state is
    // by then. Each setter captures its own start and end pose.
    return Engine::Tweens::To([] { return 0.0f; }, std::move(_setter), 1.0f, _duration)
        .SetEase(Engine::Ease::Linear);
}
}  // namespace

// The scan handle and phases are left out, because a scan's tweens write to the component that
// built them.
ExpeditionCentralPOI::ExpeditionCentralPOI(const ExpeditionCentralPOI& _other)
    : ComponentOf(_other),
      reticleXAngleMin(_other.reticleXAngleMin),
      reticleXAngleMax(_other.reticleXAngleMax),
      reticleYAngleMin(_other.reticleYAngleMin),
      reticleYAngleMax(_other.reticleYAngleMax),
      planetRotationSpeed(_other.planetRotationSpeed),
      searchingMovementDegPerSec(_other.searchingMovementDegPerSec) {}

void ExpeditionCentralPOI::Awake() {
    Prepare();
}

void ExpeditionCentralPOI::OnDestroy() {
    // The tweens capture `this`, so none may run once the component is gone.
    scan.Kill();
}

void ExpeditionCentralPOI::Prepare() {
    scan.Kill();
    timerText = Tools::Internationalization::i18n::t("expedition.scanning.ready");
    // No real percentage is -1, so the next SetTimer call replaces the ready text, even at 0%.
    shownPercent = -1;
    timerFill = 0.0f;
    outerActive = false;
    hologramAlpha = 1.0f;
    surfaceRotationSpeed = 0.0f;
}

bool ExpeditionCentralPOI::CheckSettings() const {
    const bool inverted = reticleXAngleMin > reticleXAngleMax || reticleYAngleMin > reticleYAngleMax;
    // Both axes must be collapsed to count as an error: with one range still open, the reticle can
    // move along that axis.
    const bool collapsed = reticleXAngleMin == reticleXAngleMax && reticleYAngleMin == reticleYAngleMax;
    if (inverted || collapsed || searchingMovementDegPerSec <= 0) {
        Engine::PlatformLog::Assert(
            "The scanner reticle's angle ranges and speed cannot make a search: x [" +
            std::to_string(reticleXAngleMin) + ", " + std::to_string(reticleXAngleMax) + "], y [" +
            std::to_string(reticleYAngleMin) + ", " + std::to_string(reticleYAngleMax) + "], " +
            std::to_string(searchingMovementDegPerSec) + " deg/s");
        return false;
    }
    return true;
}

void ExpeditionCentralPOI::SetTimer(float _fraction) {
    timerFill = _fraction;
    // Rounds up, so 0.071 shows 8%. The small subtraction absorbs float error: a product of
    // 7.00001 still gives 7 instead of 8.
    const int percent = static_cast<int>(std::ceil(_fraction * 100.0f - 1e-4f));
    // The text is rebuilt only when the whole percentage changes, while the fill above follows
    // every call.
    if (percent == shownPercent) return;
    shownPercent = percent;
    timerText = std::to_string(percent) + "%";
}

Engine::SequenceHandle ExpeditionCentralPOI::BuildScanningPlanetSequence(float _scanningDuration) {
    // Killed before anything is set, or the old scan's tweens would write the same fields as the
    // new one's.
    scan.Kill();
    phases.clear();
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStartRadarMovement);
    surfaceRotationSpeed = planetRotationSpeed;
    outerActive = true;
    hologramAlpha = 1.0f;
    // Nothing has played yet while the phases are built, so this tracks where the reticle will be
    // after the steps added so far.
    builtRotation = reticleRotation;
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // A scan of 8 seconds gives each phase a share of 2.
    const float share = _scanningDuration / 4.0f;
    phases.push_back(BuildSearchingAnimation(sequence, share));
    phases.push_back(BuildImmobileScanningSequence(sequence, share));
    phases.push_back(BuildSearchingAnimation(sequence, share));
    phases.push_back(BuildImmobileScanningSequence(sequence, share));
    // The timer follows the whole sequence, overrun included.
    const float total = sequence.Duration();
    SetTimer(0.0f);
    if (total > 0.0f) {
        // Inserted at 0 so that it runs alongside the phases, after their total has been read. A
        // sequence without length has no time to tween over, so a callback sets 100% instead.
        sequence.Insert(0.0f, Progress(total, [this](float _fraction) { SetTimer(_fraction); }));
    } else {
        sequence.AppendCallback([this] { SetTimer(1.0f); });
    }
    scan = sequence;
    return sequence;
}

// Appends turns to random targets until the share is used up. The last turn is never shortened, so
// a phase can overrun: at 8 degrees per second a turn of 40 degrees takes 5 seconds, even in a
// share of 2.
ExpeditionCentralPOI::Phase ExpeditionCentralPOI::BuildSearchingAnimation(Engine::SequenceHandle& _sequence,
                                                                          float _length) {
    Phase phase{true, _length, 0.0f, 0};
    float left = _length;
    while (left > 0.0f) {
        const float x = Engine::UnseededRandom::Range(reticleXAngleMin, reticleXAngleMax);
        const float y = Engine::UnseededRandom::Range(reticleYAngleMin, reticleYAngleMax);
        const Engine::Quaternion target = Engine::Quaternion::Euler(x, y, 0.0f);
        const float step = searchingMovementDegPerSec > 0 ? Engine::Quaternion::Angle(builtRotation, target) /
                                                                static_cast<float>(searchingMovementDegPerSec)
                                                          : 0.0f;
        // A step that cannot move (collapsed ranges) ends the phase rather than looping for ever.
        if (!(step > 0.0f)) break;
        const Engine::Quaternion from = builtRotation;
        // Captured by value, because builtRotation moves on to the next start before this step
        // plays.
        _sequence.Append(Progress(step, [this, from, target](float _t) {
            reticleRotation = Engine::Quaternion::Slerp(from, target, _t);
        }));
        builtRotation = target;
        left -= step;
        phase.length += step;
        ++phase.steps;
    }
    return phase;
}

// Appends random ring poses, each lasting as many seconds as its scale changes. With a share of 1
// and the ring at 1, a scale of 0.4 takes 0.6 and leaves 0.4; a next draw of 1.1 would need 0.7,
// so the ring returns to 1 in 0.6 instead. The phase then has 2 steps and a length of 1.2.
ExpeditionCentralPOI::Phase ExpeditionCentralPOI::BuildImmobileScanningSequence(
    Engine::SequenceHandle& _sequence, float _length) {
    Phase phase{false, _length, 0.0f, 0};
    float left = _length;
    float from = innerScale;
    float fromAngle = innerAngle;
    while (left > 0.0f) {
        float angle = static_cast<float>(Engine::UnseededRandom::Range(0, 360));
        float scale = Engine::UnseededRandom::Range(0.2f, 1.2f);
        float step = std::fabs(scale - from);
        left -= step;
        if (left < 0.0f) {
            // The phase's time is used up: the ring comes back to rest instead.
            scale = 1.0f;
            step = std::fabs(1.0f - from);
            angle = 0.0f;
        }
        const float startScale = from;
        const float startAngle = fromAngle;
        // The ring scales and turns together, so the phase lasts what its steps count.
        _sequence.Append(Progress(step, [this, startScale, scale](float _t) {
            innerScale = startScale + (scale - startScale) * _t;
        }));
        _sequence.Join(Progress(step, [this, startAngle, angle](float _t) {
            // Plain interpolation, not the shortest way round: from 350 to 10 the ring turns back
            // through 340 degrees.
            innerAngle = startAngle + (angle - startAngle) * _t;
        }));
        from = scale;
        fromAngle = angle;
        phase.length += step;
        ++phase.steps;
    }
    return phase;
}

void ExpeditionCentralPOI::Read(Engine::FieldReader& _fields) {
    _fields.Read("reticleXAngleMin", reticleXAngleMin);
    _fields.Read("reticleXAngleMax", reticleXAngleMax);
    _fields.Read("reticleYAngleMin", reticleYAngleMin);
    _fields.Read("reticleYAngleMax", reticleYAngleMax);
    _fields.Read("planetRotationSpeed", planetRotationSpeed);
    _fields.Read("searchingMovementDegPerSec", searchingMovementDegPerSec);
}

void ExpeditionCentralPOI::Register() {
    Engine::ComponentRegistry::Register<ExpeditionCentralPOI>("ExpeditionCentralPOI");
}

}  // namespace Velmora::Expedition
