/*
 * Draws a refuel gauge: it sizes the section images, fills the bar in a tween and lets the counter
 * follow the fill. Init comes first, because SetSizeFromPercent depends on the range it stores,
 * and AnimateFuelGeneration in turn takes its target from the shares set there. The arithmetic
 * lies in the sections object, while this class applies the results to the images and text. One
 * sequence handle holds the running fill, and starting a new fill ends the old one.
 */
#include "6_screens/exploration/view/NeonUnit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Ease.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/tools/WwiseEventLinks.h"

#include <string>

namespace Velmora::Exploration {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// The fixed colours stand in when there is no configuration.
Engine::Color GaugeColor(bool _isFromUpgrade) {
    const Configuration* configuration = GameConfig::Configuration();
    Engine::Color color =
        _isFromUpgrade ? Engine::Color{0.0f, 0.85f, 1.0f, 1.0f} : Engine::Color{0.8f, 0.8f, 0.8f, 1.0f};
    if (configuration != nullptr) {
        color = _isFromUpgrade ? configuration->ColorsConfiguration().PrimaryColor()
                               : configuration->ColorsConfiguration().DefaultNeutral();
    }
    // Set after the choice above, so the alpha is the same whether the colour was configured or
    // not.
    color.a = _isFromUpgrade ? 0.5f : 0.25f;
    return color;
}

}  // namespace

// The sequence handle is left out, so that the copy cannot kill the fill of its source. The last
// shown count starts at -1 again, so the copy's first count is written whatever it is.
NeonUnit::NeonUnit(const NeonUnit& _other)
    : ComponentOf(_other),
      counter(_other.counter),
      gauge(_other.gauge),
      gaugeStep(_other.gaugeStep),
      Deactivated(_other.Deactivated),
      sections(_other.sections) {}

void NeonUnit::Init(int _minFuel, int _maxFuel, bool _isFromUpgrade) {
    sections.Init(_minFuel, _maxFuel);
    for (int i = 0; i < NeonUnitSections::MAX_FUEL; ++i) {
        if (Engine::UIImage* step = gaugeStep[static_cast<std::size_t>(i)].Get())
            step->gameObject().SetActive(sections.SectionShown(i));
    }
    if (Engine::UIImage* bar = gauge.Get()) {
        bar->color = GaugeColor(_isFromUpgrade);
        bar->fillAmount = 0.0f;
    }
    shownCount = -1;
    ShowCounter(-1.0f);
    if (Engine::UIText* text = counter.Get()) text->SetText("0");
    // Matches the "0" just written, so ShowCounter skips the text until the fill reaches another
    // amount.
    shownCount = 0;
}

void NeonUnit::SetSizeFromPercent(const RefuelPercents& _basePercent) {
    sections.SetSizeFromPercent(_basePercent);
    // The sections stack from the bottom of their parent, one unit apart.
    float bottom = 0.0f;
    for (int i = 0; i < NeonUnitSections::MAX_FUEL; ++i) {
        Engine::UIImage* step = gaugeStep[static_cast<std::size_t>(i)].Get();
        if (step == nullptr) continue;
        Engine::RectTransform* rect = dynamic_cast<Engine::RectTransform*>(&step->gameObject().transform());
        if (rect == nullptr) continue;
        Engine::GameObject* parent = step->gameObject().Parent();
        Engine::RectTransform* parentRect =
            parent != nullptr ? dynamic_cast<Engine::RectTransform*>(&parent->transform()) : nullptr;
        const float parentHeight = parentRect != nullptr ? parentRect->GetRect().height : 0.0f;
        // The spacing is taken off the height before it is shared out. With all four sections
        // shown it is 5, so a parent 105 high leaves 100, and a share of 0.25 becomes 25.
        rect->SetSizeDelta({rect->SizeDelta().x, (parentHeight - static_cast<float>(sections.Spacing())) *
                                                     sections.StepPercent(i)});
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, bottom});
        // A hidden section does not move the next one up. Four shown sections 25 high start at 0,
        // 26, 52 and 78.
        if (sections.SectionShown(i)) bottom += rect->SizeDelta().y + 1.0f;
    }
}

void NeonUnit::AnimateFuelGeneration(int _fuelGenerated, bool _instant, std::function<void()> _callback) {
    fuelEarningPercent = sections.FillTarget(_fuelGenerated, Engine::UnseededRandom::Value());
    Engine::UIImage* bar = gauge.Get();
    if (bar != nullptr) bar->fillAmount = 0.0f;
    // Ends an earlier fill, which would otherwise go on writing to the same bar.
    CleanGaugeAnimation();
    if (!_instant)
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionSkillMatchingStartComputing);
    gaugeAnimation = Engine::Tweens::Sequence();
    // The tween functions keep their own handle: if the image goes away they read 0 and write
    // nothing.
    Engine::ObjectHandle<Engine::UIImage> barHandle = gauge;
    // An instant fill still runs as a short tween, so its callback also comes at the end of the
    // sequence.
    auto fill = Engine::Tweens::To([barHandle] { return barHandle ? barHandle.Get()->fillAmount : 0.0f; },
                                   [barHandle](float _value) {
                                       if (Engine::UIImage* image = barHandle.Get())
                                           image->fillAmount = _value;
                                   },
                                   fuelEarningPercent, _instant ? INSTANT_FILL_DURATION : FILL_DURATION);
    // The engine has no sine ease; the quadratic ease-out is its nearest.
    fill.SetEase(Engine::Ease::OutQuad);
    fill.OnUpdate([this, barHandle] {
        if (const Engine::UIImage* image = barHandle.Get()) ShowCounter(image->fillAmount);
    });
    gaugeAnimation.Append(fill);
    // The counter is set once more from the resting fill, so that it agrees with the end value.
    // The caller's callback runs last, after the counter and the sounds.
    gaugeAnimation.AppendCallback([this, _instant, callback = std::move(_callback)] {
        if (const Engine::UIImage* image = gauge.Get()) ShowCounter(image->fillAmount);
        if (!_instant) {
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Exp_Skill_Compute_Stop);
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Exp_ScanResult_Subscan_Completed);
        }
        if (callback) callback();
    });
}

// Also called from OnDestroy, since the sequence's callbacks capture this gauge and must not run
// after it is gone.
void NeonUnit::CleanGaugeAnimation() {
    if (gaugeAnimation.IsActive()) gaugeAnimation.Kill();
    gaugeAnimation = {};
}

void NeonUnit::ShowCounter(float _fill) {
    if (_fill < 0.0f) return;
    const int amount = sections.CounterFor(_fill);
    // Called on each tween update, so an unchanged amount returns before the text is touched.
    if (amount == shownCount) return;
    shownCount = amount;
    // The counter shows one digit: 0 to 3, no allocation past the small-string buffer.
    if (Engine::UIText* text = counter.Get()) text->SetText(std::string(1, static_cast<char>('0' + amount)));
}

}  // namespace Velmora::Exploration
