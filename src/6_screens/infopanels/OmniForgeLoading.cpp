/*
 * Plays the forging animation as one timed sequence of tweens and callbacks over the layout's
 * parts. Init sets the start pose through Reset and fills in names and pictures; StartForging then
 * fades the panel in, fills the bar, runs the caller's action, moves the marks, fades out and
 * raises Complete. Parts are held by handles and looked up again at each step, so one that is gone
 * is skipped. Call Init or Reset before each animated run, because StartForging neither turns the
 * overlay on nor puts the parts back.
 */
#include "6_screens/infopanels/OmniForgeLoading.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "5_kit/rendering/IOmniForgeModel.h"

namespace Velmora::InfoPanels {

namespace {

using Tools::Audio::WwiseEventLinks;
using Names = Tools::Audio::WwiseEventLinkNames;

// Gives null both for a missing object and for one whose transform is not a rectangle, so callers
// need a single test.
Engine::RectTransform* RectOf(Engine::GameObject* _object) {
    return _object != nullptr ? dynamic_cast<Engine::RectTransform*>(&_object->transform()) : nullptr;
}

// A missing image becomes an empty handle, which SetPosition and MoveAxis accept and ignore.
Engine::ObjectHandle<Engine::GameObject> ObjectOf(const Engine::ObjectHandle<Engine::UIImage>& _image) {
    Engine::UIImage* image = _image.Get();
    return image != nullptr ? Engine::ObjectHandle<Engine::GameObject>(image->gameObject())
                            : Engine::ObjectHandle<Engine::GameObject>();
}

void SetPosition(const Engine::ObjectHandle<Engine::GameObject>& _object, Engine::Vector2 _position) {
    if (Engine::RectTransform* rect = RectOf(_object.Get())) rect->SetAnchoredPosition(_position);
}

// Tweens one coordinate of a rectangle's anchored position (0 x, 1 y).
Engine::TweenHandle MoveAxis(const Engine::ObjectHandle<Engine::GameObject>& _object, int _axis, float _end,
                             float _duration) {
    // Both lambdas copy the handle and the axis, because the tween goes on calling them after this
    // function has returned.
    return Engine::Tweens::To(
        [_object, _axis] {
            const Engine::RectTransform* rect = RectOf(_object.Get());
            if (rect == nullptr) return 0.0f;
            return _axis == 0 ? rect->AnchoredPosition().x : rect->AnchoredPosition().y;
        },
        [_object, _axis](float _value) {
            Engine::RectTransform* rect = RectOf(_object.Get());
            if (rect == nullptr) return;
            // The position is read afresh and only one coordinate replaced, so the other survives:
            // the mask rises from (-72, -90) to (-72, 70).
            Engine::Vector2 position = rect->AnchoredPosition();
            (_axis == 0 ? position.x : position.y) = _value;
            rect->SetAnchoredPosition(position);
        },
        _end, _duration);
}

Engine::TweenHandle FadePanel(const Engine::ObjectHandle<Engine::CanvasGroup>& _panel, float _end,
                              float _duration) {
    return Engine::Tweens::To([_panel] { return _panel.Get() != nullptr ? _panel.Get()->alpha : 0.0f; },
                              [_panel](float _value) {
                                  if (Engine::CanvasGroup* group = _panel.Get()) group->alpha = _value;
                              },
                              _end, _duration);
}

}  // namespace

OmniForgeLoading::~OmniForgeLoading() = default;

void OmniForgeLoading::OnDestroy() {
    // The sequence is run by the tween system, not by this component, so it has to be stopped
    // explicitly.
    forgingSequence.Kill();
}

// Reset comes first, so the panel is still transparent while the new names and pictures go in.
void OmniForgeLoading::Init(const std::string& _currentMarkName, const std::string& _nextMarkName,
                            std::shared_ptr<const Engine::Sprite> _squadronIcon,
                            std::shared_ptr<const Engine::Sprite> _currentMarkIcon,
                            std::shared_ptr<const Engine::Sprite> _nextMarkIcon) {
    Reset();
    // Both squadron images show the same sprite, so the pointer is copied; each mark icon has one
    // taker and is moved.
    if (Engine::UIImage* image = squadronImageCurrent.Get()) image->SetSprite(_squadronIcon);
    if (Engine::UIImage* image = squadronImageNext.Get()) image->SetSprite(_squadronIcon);
    if (Engine::UIText* text = currentMark.Get()) text->SetText(_currentMarkName);
    if (Engine::UIText* text = nextMark.Get()) text->SetText(_nextMarkName);
    if (Engine::UIImage* image = currentMarkIcon.Get()) image->SetSprite(std::move(_currentMarkIcon));
    if (Engine::UIImage* image = nextMarkIcon.Get()) image->SetSprite(std::move(_nextMarkIcon));
}

// These values are the starting points of StartForging's tweens and must change together with
// their targets. The next picture goes from y 160 to 0 and the mask from -90 to 70: 160 units
// each, in opposite directions.
void OmniForgeLoading::Reset() {
    if (Engine::CanvasGroup* group = panel.Get()) group->alpha = 0.0f;
    if (Engine::UIText* text = message.Get()) text->color.a = 0.0f;
    if (Engine::UIImage* bar = progressBar.Get()) bar->fillAmount = 0.0f;
    SetPosition(marks, {0, -25});
    SetPosition(marksIcon, {0, 0});
    SetPosition(ObjectOf(squadronImageNext), {0, 160});
    SetPosition(ObjectOf(squadronImageMask), {-72, -90});
    if (Engine::GameObject* object = overlay.Get()) object->SetActive(true);
}

void OmniForgeLoading::hide() {
    if (Engine::GameObject* object = overlay.Get()) object->SetActive(false);
    if (Engine::CanvasGroup* group = panel.Get()) group->alpha = 0.0f;
}

// An instant call runs the action and nothing else: no sound, no change to Forging() and no
// Complete, so a caller waiting for that event must not rely on it here.
void OmniForgeLoading::StartForging(std::function<void()> _callback, bool _instant) {
    if (_instant) {
        if (_callback) _callback();
        return;
    }
    forging = true;
    // A new run replaces the one in progress, so two sequences never drive the same parts.
    forgingSequence.Kill();
    WwiseEventLinks::TriggerNamedLink(Names::Omni_Forge_Upgrade_Start, &gameObject());
    WwiseEventLinks::TriggerNamedLink(Names::ExpeditionSkillMatchingStartComputing, &gameObject());
    // The callbacks hold this handle instead of a bare pointer, as the component may be gone when
    // they run.
    Engine::ObjectHandle<OmniForgeLoading> self(*this);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.InsertCallback(0.0f, [] {
        if (Rendering::IOmniForgeModel* model = Rendering::IOmniForgeModel::Current())
            model->PerformUpgradeAnimation();
    });
    sequence.Insert(0.0f, FadePanel(panel, 1.0f, FADE));
    const Engine::ObjectHandle<Engine::UIImage> bar = progressBar;
    // Tweens are inserted at absolute times: this one starts at 0.15 s and lasts 2.15 - 0.15 = 2
    // s.
    sequence.Insert(FADE,
                    Engine::Tweens::To([bar] { return bar.Get() != nullptr ? bar.Get()->fillAmount : 0.0f; },
                                       [bar](float _value) {
                                           if (Engine::UIImage* image = bar.Get()) image->fillAmount = _value;
                                       },
                                       1.0f, FILL_END - FADE));
    // Linear easing keeps this picture and the mask in step at 80 units a second: at 1.15 s they
    // stand at 80 and -10.
    sequence.Insert(
        FADE, MoveAxis(ObjectOf(squadronImageNext), 1, 0.0f, FILL_END - FADE).SetEase(Engine::Ease::Linear));
    sequence.Insert(
        FADE, MoveAxis(ObjectOf(squadronImageMask), 1, 70.0f, FILL_END - FADE).SetEase(Engine::Ease::Linear));
    const Engine::ObjectHandle<Engine::UIText> text = message;
    // The text fades in over one second, fully visible at 1.15 s while the bar is still filling.
    sequence.Insert(FADE, Engine::Tweens::ToAlpha(
                              [text] { return text.Get() != nullptr ? text.Get()->color : Engine::Color{}; },
                              [text](Engine::Color _color) {
                                  if (Engine::UIText* label = text.Get()) label->color = _color;
                              },
                              1.0f, 1.0f)
                              .SetEase(Engine::Ease::InOutCubic));
    // The action runs even if the component is gone. The handle is read only afterwards, because
    // the action itself may remove the screen; the sounds then go out without an object.
    sequence.InsertCallback(FILL_END, [self, callback = std::move(_callback)] {
        if (callback) callback();
        OmniForgeLoading* loading = self.Get();
        WwiseEventLinks::TriggerNamedLink(Names::UI_Exp_Skill_Compute_Stop,
                                          loading != nullptr ? &loading->gameObject() : nullptr);
        WwiseEventLinks::TriggerNamedLink(Names::ExpeditionSituationWin,
                                          loading != nullptr ? &loading->gameObject() : nullptr);
    });
    // In half a second the marks rise from y -25 to 25 while their icons move from x 0 to -116.
    sequence.Insert(FILL_END, MoveAxis(marks, 1, 25.0f, MARKS_END - FILL_END));
    sequence.Insert(FILL_END, MoveAxis(marksIcon, 0, -116.0f, MARKS_END - FILL_END));
    sequence.InsertCallback(MARKS_END, [self] {
        OmniForgeLoading* loading = self.Get();
        WwiseEventLinks::TriggerNamedLink(Names::Omni_Forge_Upgrade_stop,
                                          loading != nullptr ? &loading->gameObject() : nullptr);
    });
    // The finished picture stands still from 2.65 s to 3.15 s, then fades over the last 0.15 s.
    sequence.Insert(FADE_OUT_START, FadePanel(panel, 0.0f, DURATION - FADE_OUT_START));
    sequence.InsertCallback(DURATION, [self] {
        OmniForgeLoading* loading = self.Get();
        if (loading == nullptr) return;
        // Complete is raised last, so its listeners find the panel hidden and Forging() already
        // false.
        loading->hide();
        loading->forging = false;
        loading->Complete.Raise();
    });
    // Stored so that OnDestroy or the next run can stop it.
    forgingSequence = sequence;
}

}  // namespace Velmora::InfoPanels
