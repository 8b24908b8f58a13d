/*
 * Plays two timed animations on one banner: a scan that shows it, types its warning and slides it
 * aside, then a reveal that spins two rings, recolours the banner and types the result. Both turn
 * away points with nothing to show before they build a sequence of tweens, and both store it in
 * scanningSequence, so that starting one ends the other. The event's tags go through ResultOf,
 * which decides text, colour and sound together. The parts are handles that may be empty; a
 * missing part drops its own steps without holding back the callback.
 */
#include "6_screens/exploration/view/AnomalyIndicator.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/TimingsConfiguration.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/TextTween.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/PotentialThreatStatus.h"
#include "5_kit/widgets/Palette.h"

namespace Velmora::Exploration {

using Widgets::Palette;

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;

// The banner's backing: the colour deep and nearly opaque, so that its text in the full colour stays
// readable over whatever the space behind the glass shows (a jump's bright swirl included).
Engine::Color Darkened(Engine::Color _color) {
    // Takes a quarter of each colour channel and replaces the alpha: {0.8, 0.4, 0.0, 1.0} becomes
    // {0.2, 0.1, 0.0, 0.9}.
    return {_color.r * 0.25f, _color.g * 0.25f, _color.b * 0.25f, 0.9f};
}

// Null while no configuration is loaded, so callers need a fallback colour of their own.
const ColorsConfiguration* Colors() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? &configuration->ColorsConfiguration() : nullptr;
}

Engine::Color Warning() {
    const ColorsConfiguration* colors = Colors();
    return colors != nullptr ? colors->DefaultWarning() : Palette::WARNING;
}

Engine::Color Neutral() {
    const ColorsConfiguration* colors = Colors();
    return colors != nullptr ? colors->DefaultNeutral() : Engine::Color{0.54f, 0.58f, 0.65f, 1.0f};
}

// The fallback of 0.25 s keeps the reveal's timing usable without a configuration.
float FadeOutDefault() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->TimingsConfiguration().FadeOutDefault() : 0.25f;
}

// Writes the alpha along with the colour, so a fade set earlier on the same graphic is lost. An
// empty handle is skipped.
template <typename T>
void SetColor(const Engine::ObjectHandle<T>& _graphic, Engine::Color _color) {
    if (T* graphic = _graphic.Get()) graphic->color = _color;
}

// Touches the alpha alone and leaves the colour to others. The tween keeps the bare pointer, so
// the graphic must outlive it.
Engine::TweenHandle FadeGraphic(Engine::Graphic* _graphic, float _alpha, float _duration) {
    return Engine::Tweens::To([_graphic] { return _graphic->color.a; },
                              [_graphic](float _a) { _graphic->color.a = _a; }, _alpha, _duration);
}

// Drives the four channels, alpha included. On one graphic it would fight a FadeGraphic running at
// the same time; the sequences below use one or the other for each part.
Engine::TweenHandle ColorGraphic(Engine::Graphic* _graphic, Engine::Color _color, float _duration) {
    return Engine::Tweens::To([_graphic] { return _graphic->color; },
                              [_graphic](Engine::Color _c) { _graphic->color = _c; }, _color, _duration);
}

// The angle lives in a shared float instead of being read back from the transform, because a
// rotation of 360 degrees looks the same as one of 0 and the tween would lose its way. The getter
// and setter both own that float, which therefore lasts as long as the tween. The turn starts from
// 0 whatever the current rotation is.
Engine::TweenHandle Turn(Engine::Graphic* _graphic, float _degrees, float _duration) {
    Engine::Transform* transform = &_graphic->gameObject().transform();
    auto angle = std::make_shared<float>(0.0f);
    return Engine::Tweens::To([angle] { return *angle; },
                              [angle, transform](float _a) {
                                  *angle = _a;
                                  transform->SetLocalEulerAngles({0.0f, 0.0f, _a});
                              },
                              _degrees, _duration);
}

// Null for an empty handle as well as for an object whose transform is not a rectangle, so one
// check by the caller covers both.
Engine::RectTransform* RectOf(const Engine::ObjectHandle<Engine::GameObject>& _object) {
    Engine::GameObject* object = _object.Get();
    return object != nullptr ? dynamic_cast<Engine::RectTransform*>(&object->transform()) : nullptr;
}

Engine::TweenHandle ScaleGraphic(Engine::Graphic* _graphic, float _scale, float _duration) {
    Engine::Transform* transform = &_graphic->gameObject().transform();
    return Engine::Tweens::To([transform] { return transform->LocalScale(); },
                              [transform](Engine::Vector3 _s) { transform->SetLocalScale(_s); },
                              Engine::Vector3{_scale, _scale, _scale}, _duration);
}

// Gives the typing tween a way to write its partial strings into the text. The text must outlive
// the tween.
UI::TextTween::Writer WriteInto(Engine::UIText* _text) {
    return [_text](const std::string& _value) { _text->SetText(_value); };
}

// An event that is null has no tags, which is why ResultOf accepts null and answers Normal.
bool HasTag(const Events::EventDefinition* _event, const char* _tag) {
    return _event != nullptr && _event->HasTag(Tools::Tag(_tag));
}

}  // namespace

// Members left out of this list start out empty. A new tuning field has to be added here by hand,
// or copies silently fall back to its default.
AnomalyIndicator::AnomalyIndicator(const AnomalyIndicator& _other)
    : ComponentOf(_other),
      endPosition(_other.endPosition),
      scanPhaseDuration(_other.scanPhaseDuration),
      selectionPhaseDuration(_other.selectionPhaseDuration),
      specificInitAlpha(_other.specificInitAlpha),
      indicatorScale(_other.indicatorScale),
      mainImageStartingScale(_other.mainImageStartingScale),
      panelSize(_other.panelSize) {}

// The order of the tests is the priority. An event tagged both "special=story" and
// "outcome=negative" is a Story, and so gets the neutral colour and sound instead of the danger
// ones.
AnomalyIndicator::Result AnomalyIndicator::ResultOf(const Events::EventDefinition* _event) {
    if (HasTag(_event, "special=story")) return Result::Story;
    if (HasTag(_event, "outcome=negative")) return Result::Negative;
    if (HasTag(_event, "outcome=positive")) return Result::Positive;
    if (HasTag(_event, "local-ruler=police")) return Result::LocalRuler;
    if (HasTag(_event, "forced-fight")) return Result::ForcedFight;
    return Result::Normal;
}

// Returns a translation key, not a text to display; FinishScanning translates it. A Result without
// a case of its own ends at the normal key.
const char* AnomalyIndicator::GetTextFromEvent(const Events::EventDefinition* _event) {
    switch (ResultOf(_event)) {
        case Result::Story:
            return "velx.event.scanning.anomaly.story";
        case Result::Negative:
            return "velx.event.scanning.anomaly.negative";
        case Result::Positive:
            return "velx.event.scanning.anomaly.positive";
        case Result::LocalRuler:
            return "velx.event.scanning.anomaly.localruler";
        case Result::ForcedFight:
            return "velx.event.scanning.anomaly.forcedfight";
        case Result::Normal:
            break;
    }
    return "velx.event.scanning.anomaly.normal";
}

// Without a configuration, each result gets the fallback grey of Neutral. The grouping matches
// GetSoundFromEvent, so a change here usually belongs there too, or colour and sound will
// disagree.
Engine::Color AnomalyIndicator::GetColorFromEvent(const Events::EventDefinition* _event) {
    const ColorsConfiguration* colors = Colors();
    if (colors == nullptr) return Neutral();
    switch (ResultOf(_event)) {
        case Result::Negative:
        case Result::LocalRuler:
        case Result::ForcedFight:
            return colors->DefaultDanger();
        case Result::Positive:
            return colors->DefaultPositive();
        case Result::Story:
        case Result::Normal:
            break;
    }
    return colors->DefaultNeutral();
}

Tools::Audio::WwiseEventLinkNames AnomalyIndicator::GetSoundFromEvent(const Events::EventDefinition* _event) {
    switch (ResultOf(_event)) {
        case Result::Negative:
        case Result::LocalRuler:
        case Result::ForcedFight:
            return WwiseEventLinkNames::Anomaly_Signal_Result_Negative;
        case Result::Positive:
            return WwiseEventLinkNames::Anomaly_Signal_Result_Positive;
        case Result::Story:
        case Result::Normal:
            break;
    }
    return WwiseEventLinkNames::Anomaly_Signal_Result_Neutral;
}

// Leaves the banner hidden, with an alpha of 0, until the first scan.
void AnomalyIndicator::Awake() {
    Reset();
}

// The sequence's callbacks hold `this` and its tweens hold bare pointers to the parts, so it may
// not run on after the component is gone.
void AnomalyIndicator::OnDestroy() {
    ClearScanningSequence();
}

// Also true during the reveal, since both animations keep their sequence in the same handle.
bool AnomalyIndicator::IsScanning() const {
    return scanningSequence.IsActive();
}

// Stops the tweens where they are and puts nothing back, so callers set the alpha and the parts
// they need afterwards.
void AnomalyIndicator::ClearScanningSequence() {
    if (scanningSequence.IsActive()) scanningSequence.Kill();
    scanningSequence = {};
}

void AnomalyIndicator::SetEverythingAlpha(float _alpha) {
    if (Engine::CanvasGroup* group = everything.Get()) group->alpha = _alpha;
}

Engine::TweenHandle AnomalyIndicator::FadeEverything(float _alpha, float _duration) {
    Engine::CanvasGroup* group = everything.Get();
    // Without its group the fade only holds its place in the scan's sequence (a sequence cannot
    // go inside another one).
    if (group == nullptr) return Engine::Tweens::To([] { return 0.0f; }, [](float) {}, 0.0f, _duration);
    return Engine::Tweens::To([group] { return group->alpha; }, [group](float _a) { group->alpha = _a; },
                              _alpha, _duration);
}

// A finished reveal leaves the rings enlarged to indicatorScale and rotated, so the next one would
// start from there without this. Their colour is kept and only the alpha is cleared.
void AnomalyIndicator::ResetAnomalyIndicators() {
    if (Engine::GameObject* container = invisibilityContainer.Get()) container->SetActive(false);
    for (Engine::Graphic* ring : {anomalyIndicator1.Get(), anomalyIndicator2.Get()}) {
        if (ring == nullptr) continue;
        ring->gameObject().transform().SetLocalEulerAngles({});
        ring->gameObject().transform().SetLocalScale(Engine::Vector3::One());
        ring->color.a = 0.0f;
    }
}

// Puts the banner back in its warning look, hidden. It does not stop a running sequence, whose
// tweens would go on writing over these values.
void AnomalyIndicator::Reset() {
    const Engine::Color warning = Warning();
    if (Engine::UIText* text = signalAnomalyText.Get()) {
        text->SetText(i18n::t("velx.event.scanning.anomaly"));
        text->color = warning;
    }
    // Only the height is folded to 0; the width stays as built, and the reveal later opens the
    // height to 20.
    if (Engine::RectTransform* result = RectOf(encounteredAnomalyContainer)) {
        result->SetSizeDelta({result->SizeDelta().x, 0.0f});
        result->gameObject().SetActive(false);
    }
    if (Engine::UIText* text = encounteredAnomalyText.Get()) text->SetText("");
    SetColor(background, Darkened(warning));
    SetEverythingAlpha(0.0f);
    ResetAnomalyIndicators();
    SetColor(anomalyMainImage1, warning);
    SetColor(anomalyMainImage2, warning);
    if (Engine::RectTransform* panel = RectOf(signalAnomalyContainer)) {
        panel->SetLocalScale({mainImageStartingScale, mainImageStartingScale, 1.0f});
        panel->SetAnchoredPosition({});
    }
}

// The caller must be ready for the callback before calling this, because with nothing to announce
// it runs inside the call. Otherwise it runs 5 * selectionPhaseDuration later, or 1.5 s with the
// default of 0.3.
void AnomalyIndicator::StartScan(Navigation::POI* _poi, Callback _callback) {
    const Events::EventDefinition* event = _poi != nullptr ? _poi->EventDefinition() : nullptr;
    const bool boss = event != nullptr && event->IsBossEvent();
    if (_poi == nullptr || !_poi->HasEvent() || !_poi->HasVisibleThreat() || _poi->eventInProgress || boss) {
        // Nothing to announce; a scan still running loses its callback.
        ClearScanningSequence();
        SetEverythingAlpha(0.0f);
        if (_callback) _callback();
        return;
    }
    Reset();
    ClearScanningSequence();
    const float s = selectionPhaseDuration;
    const bool invisible = HasTag(event, "special=invisibility");
    // The panel starts as a 64 by 64 square, just its glyph, and widens to panelSize later.
    if (Engine::RectTransform* panel = RectOf(signalAnomalyContainer)) panel->SetSizeDelta({64.0f, 64.0f});
    if (Engine::UIText* text = invisibilityText.Get()) text->SetText("");
    if (Engine::Graphic* image = invisibilityImage.Get()) {
        image->color.a = 0.0f;
        image->gameObject().transform().SetLocalScale({0.75f, 0.75f, 1.0f});
    }
    if (Engine::GameObject* container = invisibilityContainer.Get()) container->SetActive(true);
    // Reset has just put the whole warning in this text; it is emptied so that it can be typed out
    // letter by letter.
    if (Engine::UIText* text = signalAnomalyText.Get()) text->SetText("");
    SetEverythingAlpha(0.0f);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Anomaly_Signal_Appear, &gameObject());

    // With s = 0.3 the steps are: fade in from 0 to 0.15 s, widen from 0.3 to 0.6, type the
    // warning from 0.6 to 0.9, rest until 1.2, slide to endPosition until 1.5, then call back.
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Insert(0.0f, FadeEverything(1.0f, s / 2.0f));
    sequence.Insert(s / 2.0f, FadeEverything(1.0f, s / 2.0f));
    if (invisible) {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Sfx_GigesField_Activate, &gameObject());
        if (Engine::UIText* text = invisibilityText.Get())
            sequence.Insert(0.0f, UI::TextTween::Type(WriteInto(text),
                                                      i18n::t("velx.ui.invisibility.anomaly"), s, false));
        if (Engine::Graphic* image = invisibilityImage.Get()) {
            sequence.Insert(0.0f, FadeGraphic(image, 1.0f, s));
            sequence.Insert(0.0f, ScaleGraphic(image, 1.0f, s));
        }
        sequence.InsertCallback(s, [this] {
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Sfx_GigesField_Shielding, &gameObject());
        });
    }
    if (Engine::RectTransform* panel = RectOf(signalAnomalyContainer)) {
        sequence.Insert(s, Engine::Tweens::To([panel] { return panel->SizeDelta(); },
                                              [panel](Engine::Vector2 _size) { panel->SetSizeDelta(_size); },
                                              Engine::Vector2{panelSize, 64.0f}, s));
        const Engine::Vector2 end = endPosition;
        sequence.Insert(
            4.0f * s,
            Engine::Tweens::To([panel] { return panel->AnchoredPosition(); },
                               [panel](Engine::Vector2 _p) { panel->SetAnchoredPosition(_p); }, end, s));
    }
    if (Engine::UIText* text = signalAnomalyText.Get())
        sequence.Insert(
            2.0f * s, UI::TextTween::Type(WriteInto(text), i18n::t("velx.event.scanning.anomaly"), s, true));
    // This fade begins when the callback runs, so for an invisible event the sequence lasts 0.25 s
    // longer than the caller waits.
    if (invisible) {
        if (Engine::Graphic* image = invisibilityImage.Get())
            sequence.Insert(5.0f * s, FadeGraphic(image, 0.0f, 0.25f));
    }
    // Inserted at a fixed time and not hung on the sequence's end, which the fade above may push
    // back.
    sequence.InsertCallback(5.0f * s, [callback = std::move(_callback)] {
        if (callback) callback();
    });
    scanningSequence = sequence;
}

// Needs no earlier scan: it sets the alpha itself. Unlike StartScan it does not ask for an event;
// a point without one is revealed as Normal.
void AnomalyIndicator::FinishScanning(Navigation::POI* _poi, Callback _callback) {
    const Events::EventDefinition* event = _poi != nullptr ? _poi->EventDefinition() : nullptr;
    if (_poi == nullptr || _poi->ThreatStatus() == Navigation::PotentialThreatStatus::Absent ||
        (event != nullptr && event->IsBossEvent())) {
        ClearScanningSequence();
        SetEverythingAlpha(0.0f);
        if (_callback) _callback();
        return;
    }
    // Must come before the invisibility branch below, which switches back on the container that
    // this turns off.
    ResetAnomalyIndicators();
    ClearScanningSequence();
    SetEverythingAlpha(1.0f);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Anomaly_Signal_Compute, &gameObject());
    const float s = selectionPhaseDuration;
    const float f = FadeOutDefault();
    const float p = scanPhaseDuration;
    const Engine::Color resultColor = GetColorFromEvent(event);
    const Engine::Color neutral = Neutral();

    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // Gives the sequence its minimum length, so OnComplete does not come early when parts are
    // missing. With f = 0.25, p = 0.5 and s = 0.3 that is 1.35 s, just when the typing ends.
    sequence.AppendInterval(f + p + 2.0f * s);
    if (HasTag(event, "special=invisibility")) {
        if (Engine::GameObject* container = invisibilityContainer.Get()) container->SetActive(true);
        if (Engine::Graphic* image = invisibilityImage.Get())
            sequence.Insert(0.0f, FadeGraphic(image, 0.0f, 0.25f));
    }
    // Each ring fades in to specificInitAlpha, makes one full turn, brightens, then grows while it
    // vanishes. The two turn in opposite directions. With the values above, the turn runs from
    // 0.25 to 0.75 s and the burst from 1.05 to 1.3 s.
    Engine::Graphic* rings[] = {anomalyIndicator1.Get(), anomalyIndicator2.Get()};
    for (int i = 0; i < 2; ++i) {
        Engine::Graphic* ring = rings[i];
        if (ring == nullptr) continue;
        sequence.Insert(0.0f, FadeGraphic(ring, specificInitAlpha, f));
        sequence.Insert(f, Turn(ring, i == 0 ? 360.0f : -360.0f, p));
        sequence.Insert(f + p, FadeGraphic(ring, 1.0f, s / 2.0f));
        sequence.Insert(f + p + s / 2.0f, FadeGraphic(ring, 1.0f, s / 2.0f));
        sequence.Insert(f + p + s, ScaleGraphic(ring, indicatorScale, f));
        sequence.Insert(f + p + s, FadeGraphic(ring, 0.0f, f));
    }
    if (Engine::RectTransform* result = RectOf(encounteredAnomalyContainer)) {
        sequence.InsertCallback(f + p, [result] { result->gameObject().SetActive(true); });
        sequence.Insert(f + p, Engine::Tweens::To([result] { return result->SizeDelta().y; },
                                                  [result](float _h) {
                                                      result->SetSizeDelta({result->SizeDelta().x, _h});
                                                  },
                                                  20.0f, s));
    }
    // The warning colour gives way to neutral here, while the backing and the result text take the
    // result's colour. The casts give the list a single element type.
    for (Engine::Graphic* glyph : {static_cast<Engine::Graphic*>(anomalyMainImage1.Get()),
                                   static_cast<Engine::Graphic*>(anomalyMainImage2.Get()),
                                   static_cast<Engine::Graphic*>(signalAnomalyText.Get())}) {
        if (glyph != nullptr) sequence.Insert(f + p, ColorGraphic(glyph, neutral, s));
    }
    if (Engine::Graphic* back = background.Get())
        sequence.Insert(f + p, ColorGraphic(back, Darkened(resultColor), s));
    // The colour is set while the text is still empty, one s before its typing starts.
    if (Engine::UIText* text = encounteredAnomalyText.Get()) {
        sequence.InsertCallback(f + p, [text, resultColor] { text->color = resultColor; });
        sequence.Insert(f + p + s,
                        UI::TextTween::Type(WriteInto(text), i18n::t(GetTextFromEvent(event)), s, true));
    }
    if (Engine::UIText* text = signalAnomalyText.Get())
        sequence.Insert(f + p + s,
                        UI::TextTween::Type(WriteInto(text),
                                            i18n::t("velx.event.scanning.anomaly.encountered"), s, true));
    // Chosen now and captured by value, so the callback does not need the event to be alive when
    // it plays.
    const WwiseEventLinkNames sound = GetSoundFromEvent(event);
    sequence.InsertCallback(f + p + s,
                            [this, sound] { WwiseEventLinks::TriggerNamedLink(sound, &gameObject()); });
    // Nothing in this sequence fades the banner out, so it remains on screen with the result until
    // Reset, a new scan or an early exit hides it.
    sequence.OnComplete([callback = std::move(_callback)] {
        if (callback) callback();
    });
    scanningSequence = sequence;
}

}  // namespace Velmora::Exploration
