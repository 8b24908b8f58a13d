/*
 * Shrinks and moves a square in steps whose amounts and offsets come from a seeded randomizer.
 * Init must come first: it draws the final size and requests the distributor from which Reduce
 * takes one share per call. Reduce works out the next square, keeps it in the parent frame and
 * hands it to MoveTo, which records the target at once and animates the shown values towards it.
 * Apply copies those shown values to the transform.
 */
#include "6_screens/expedition/view/Radar.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/RandomDistributor.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/WwiseEventLinks.h"

#include <cmath>

namespace Velmora::Expedition {

namespace {
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// Halves round away from zero: 12.5 becomes 13 and -12.5 becomes -13.
Engine::Vector2 Snapped(Engine::Vector2 _value) {
    return {std::round(_value.x), std::round(_value.y)};
}
}  // namespace

Radar::Radar(const Radar& _other) : ComponentOf(_other), defaultSize(_other.defaultSize) {}

Radar::~Radar() {
    if (sizeReductionDistributor != nullptr) sizeReductionDistributor->Release();
}

void Radar::Start() {
    if (radarSideLines.size() != 4) Engine::PlatformLog::Assert("The Radar should be linked to 4 lines");
}

void Radar::OnDestroy() {
    // The tweens capture this object directly, so they must not outlive it.
    movingSequence.Kill();
}

// Gives 0 without a parent or when the parent has no RectTransform. A frame 800 wide gives 400,
// and Reduce then keeps the square between -400 and 400.
float Radar::SafeFrameHalfWidth() const {
    const Engine::GameObject* parent = gameObject().Parent();
    const auto* frame =
        parent != nullptr ? dynamic_cast<const Engine::RectTransform*>(&parent->transform()) : nullptr;
    return frame != nullptr ? frame->GetRect().width / 2.0f : 0.0f;
}

float Radar::SafeFrameHalfHeigth() const {
    const Engine::GameObject* parent = gameObject().Parent();
    const auto* frame =
        parent != nullptr ? dynamic_cast<const Engine::RectTransform*>(&parent->transform()) : nullptr;
    return frame != nullptr ? frame->GetRect().height / 2.0f : 0.0f;
}

void Radar::Init(int _numberOfReductions, Tools::SeededRandomizer& _randomizer) {
    // Only the address is kept and Reduce draws from it later, so the randomizer must outlive the
    // reductions. The order of draws matters for a given seed: the final size, then the
    // distributor's integer, then two values per reduction.
    randomizer = &_randomizer;
    finalSize = _randomizer.Range(30, 100);
    // A repeated Init gives back the earlier distributor before requesting another; the destructor
    // releases the last one.
    if (sizeReductionDistributor != nullptr) sizeReductionDistributor->Release();
    sizeReductionDistributor =
        Tools::RandomDistributor::Request(_numberOfReductions, static_cast<double>(defaultSize.x) - finalSize,
                                          20.0, 20000.0, _randomizer.IntValue());
    SetDefaultRadar();
}

// Changes the size without animation and leaves the position alone.
void Radar::SetDefaultRadar() {
    currentSize = defaultSize;
    shownSize = defaultSize;
    Apply();
}

Engine::SequenceHandle Radar::Reduce(Engine::Vector3 _point) {
    if (randomizer == nullptr || sizeReductionDistributor == nullptr) {
        Engine::PlatformLog::Assert("The radar reduces before its Init");
        return {};
    }
    // Starts from the target size, not the shown one, so a reduction requested during an animation
    // still subtracts from the full previous result.
    const float side = currentSize.x - static_cast<float>(sizeReductionDistributor->GenerateInt());
    const float u = randomizer->Value();
    const float v = randomizer->Value();
    // The range the centre may move in while the point keeps its padding. With a side of 80, free
    // is 40 and the centre lies within 20 of the point; u = 0.25 puts it 10 to the left, leaving
    // the point 30 from the right edge.
    const float free = side - 2.0f * SEARCH_ZONE_PADDING;
    Engine::Vector2 centre{_point.x + free * u - free / 2.0f, _point.y + free * v - free / 2.0f};
    const float half = side / 2.0f;
    const float width = SafeFrameHalfWidth();
    const float height = SafeFrameHalfHeigth();
    // Pushes the square back inside the frame, whose origin is taken as its centre. With a half
    // width of 200 and a side of 80, a centre at 180 would reach 220 and is moved to 160. If the
    // square is wider than the frame, the right-hand test runs last and wins.
    if (centre.x - half < -width) centre.x = half - width;
    if (half + centre.x > width) centre.x = width - half;
    if (centre.y - half < -height) centre.y = half - height;
    if (half + centre.y > height) centre.y = height - half;
    return MoveTo(centre, {side, side});
}

Engine::SequenceHandle Radar::MoveTo(Engine::Vector2 _newPosition, Engine::Vector2 _newRadarSize) {
    // The new move takes over from the position and size shown when the old one stopped, as the
    // tweens read their start from those fields.
    movingSequence.Kill();
    lastKnownPosition = _newPosition;
    currentSize = _newRadarSize;
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.AppendCallback(
        [] { WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStartRadarMovement); });
    sequence.Append(Engine::Tweens::To([this] { return shownPosition; },
                                       [this](Engine::Vector2 _value) {
                                           shownPosition = Snapped(_value);
                                           Apply();
                                       },
                                       _newPosition, MOVE_DURATION));
    sequence.AppendCallback(
        [] { WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStartRadarZoom); });
    // Appended after the move, so the square travels first and resizes next, 1.4 seconds in all.
    sequence.Append(Engine::Tweens::To([this] { return shownSize; },
                                       [this](Engine::Vector2 _value) {
                                           shownSize = Snapped(_value);
                                           Apply();
                                       },
                                       _newRadarSize, MOVE_DURATION));
    sequence.OnComplete(
        [] { WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStopRadarMovement); });
    movingSequence = sequence;
    return sequence;
}

void Radar::Apply() {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform())) {
        rect->SetAnchoredPosition(shownPosition);
        rect->SetSizeDelta(shownSize);
    }
}

// Only the images are switched; the object stays active, and moves made while hidden still update
// its position and size.
void Radar::SetShown(bool _shown) {
    shown = _shown;
    if (auto* image = gameObject().GetComponent<Engine::UIImage>()) image->SetEnabled(_shown);
    for (const auto& line : radarSideLines)
        if (Engine::UIImage* image = line.Get()) image->SetEnabled(_shown);
    if (Engine::UIImage* centre = radarCentralSquare.Get()) centre->SetEnabled(_shown);
}

void Radar::Register() {
    Engine::ComponentRegistry::Register<Radar>("Radar");
}

}  // namespace Velmora::Expedition
