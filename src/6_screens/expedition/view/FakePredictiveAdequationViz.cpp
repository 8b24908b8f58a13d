/*
 * Runs a chain of timed steps in which each finished scramble reveals one line and starts the
 * next. RunAlgorythm builds a sequence that drives the text, the gauge and the percentage
 * together, and its completion calls EndOfScramble, which calls RunAlgorythm again with the next
 * index or ends the chain. The running sequence and the delayed hide of the last result are held
 * as handles, so a restart or a reset can cancel them. Callbacks reach the widget through an
 * object handle and do nothing once it is gone.
 */
#include "6_screens/expedition/view/FakePredictiveAdequationViz.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/DisplayOnHover.h"
#include "1_foundation/ui/TextTween.h"
#include "1_foundation/ui/UIGroupManager.h"

#include <cmath>
#include <string>

namespace Velmora::Expedition {

FakePredictiveAdequationViz::FakePredictiveAdequationViz(const FakePredictiveAdequationViz& _other)
    : ComponentOf(_other), fakeComputeDuration(_other.fakeComputeDuration) {}

void FakePredictiveAdequationViz::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("fakeComputeDuration", fakeComputeDuration);
}

UI::UIGroupManager* FakePredictiveAdequationViz::OwnPanel() {
    return gameObject().GetComponent<UI::UIGroupManager>();
}

// Both tests are needed: runningIndex is back at -1 after the last line, and only chainEnded then
// tells a finished chain from one that never began.
void FakePredictiveAdequationViz::Start() {
    // A chain started before the first frame of the widget is not cut short.
    if (runningIndex < 0 && !chainEnded) Reset();
}

void FakePredictiveAdequationViz::Reset() {
    // Both pending tweens stop before the state is cleared, so neither can carry on with the old
    // chain over the reset widget. The target text already taken is kept.
    scramble.Kill();
    lastResultHide.Kill();
    runningIndex = -1;
    chainEnded = false;
    if (UI::UIGroupManager* panel = OwnPanel())
        panel->InstantShow();
    else
        Engine::PlatformLog::Assert("FakePredictiveAdequationViz needs a panel fader on its object");
    for (const auto& handle : AdequationLine)
        if (UI::UIGroupManager* line = handle.Get()) line->InstantHide(false, false);
}

void FakePredictiveAdequationViz::RunAlgorythm(int _index) {
    // Checked before anything is cancelled, so a bad index leaves a running chain as it was. With
    // no lines linked, even index 0 is refused.
    if (_index < 0 || _index >= static_cast<int>(AdequationLine.size())) {
        Engine::PlatformLog::Assert("FakePredictiveAdequationViz has no line " + std::to_string(_index));
        return;
    }
    scramble.Kill();
    lastResultHide.Kill();
    chainEnded = false;
    runningIndex = _index;
    Engine::UIText* text = textToScramble.Get();
    // The scene's text is the target of every scramble: taken once, before the first empties it.
    if (!targetTaken) {
        target = text != nullptr ? text->Text() : std::string();
        targetTaken = true;
    }
    if (text != nullptr) {
        text->gameObject().SetActive(true);
        text->SetText("");
    }
    // The tween below starts from the current fraction, which a finished line leaves at 1; without
    // this the gauge would not climb again.
    fraction = 0.0f;
    Engine::ObjectHandle<FakePredictiveAdequationViz> self(*this);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Insert(
        0.0f, UI::TextTween::Scramble(
                  [self](const std::string& _shown) {
                      FakePredictiveAdequationViz* owner = self.Get();
                      if (Engine::UIText* label = owner != nullptr ? owner->textToScramble.Get() : nullptr)
                          label->SetText(_shown);
                  },
                  std::string(), target, fakeComputeDuration));
    sequence.Insert(
        0.0f,
        Engine::Tweens::To(
            [self] { return self.Get() != nullptr ? self.Get()->fraction : 1.0f; },
            [self](float _fraction) {
                FakePredictiveAdequationViz* owner = self.Get();
                if (owner == nullptr) return;
                owner->fraction = _fraction;
                if (Engine::UIImage* bar = owner->progessBar.Get()) bar->fillAmount = _fraction;
                // Rounded down, so 0.576 shows as 57% and 100% appears only when the fraction
                // reaches 1.
                if (Engine::UIText* percent = owner->textPercent.Get())
                    percent->SetText(std::to_string(static_cast<int>(std::floor(_fraction * 100.0f))) + "%");
            },
            1.0f, fakeComputeDuration)
            .SetEase(Engine::Ease::Linear));
    sequence.OnComplete([self, _index] {
        if (FakePredictiveAdequationViz* owner = self.Get()) owner->EndOfScramble(_index);
    });
    scramble = sequence;
}

void FakePredictiveAdequationViz::EndOfScramble(int _index) {
    // Dropped first because RunAlgorythm, called below for the next line, kills whatever this
    // handle holds, which would be the sequence now completing.
    scramble = {};
    runningIndex = -1;
    const auto index = static_cast<std::size_t>(_index);
    // There may be fewer results than lines, so results have their own bounds check; the line's
    // index was checked by RunAlgorythm.
    if (index < AdequationResult.size()) {
        if (UI::DisplayOnHover* result = AdequationResult[index].Get()) result->ForceShow(true);
    }
    if (UI::UIGroupManager* line = AdequationLine[index].Get()) line->Show(-1.0f);
    if (_index > 0 && index - 1 < AdequationResult.size()) {
        if (UI::DisplayOnHover* previous = AdequationResult[index - 1].Get()) previous->ForceHide();
    }
    if (_index + 1 < static_cast<int>(AdequationLine.size())) {
        RunAlgorythm(_index + 1);
        return;
    }
    chainEnded = true;
    if (UI::UIGroupManager* panel = OwnPanel()) panel->InstantHide(true, false);
    // The last result goes a scramble's length later, whatever the number of lines.
    Engine::ObjectHandle<FakePredictiveAdequationViz> self(*this);
    // With three lines and a duration of 1, the scrambles end at 1, 2 and 3 seconds, and result 2
    // hides at 4.
    lastResultHide = Engine::Tweens::DelayedCall(fakeComputeDuration, [self, index] {
        FakePredictiveAdequationViz* owner = self.Get();
        if (owner == nullptr) return;
        owner->lastResultHide = {};
        if (index < owner->AdequationResult.size())
            if (UI::DisplayOnHover* last = owner->AdequationResult[index].Get()) last->ForceHide();
    });
}

void FakePredictiveAdequationViz::OnDestroy() {
    scramble.Kill();
    lastResultHide.Kill();
}

void FakePredictiveAdequationViz::Register() {
    Engine::ComponentRegistry::Register<FakePredictiveAdequationViz>("FakePredictiveAdequationViz");
}

}  // namespace Velmora::Expedition
