/*
 * Animates the run summary in and out with one sequence, which Show and Hide each kill and
 * rebuild, so the latest call decides where the panel ends up. Show puts the panel at x = 0, then
 * overlaps a slide, a fade and, unless instant, the typing of five texts. Init has to run before
 * Show, because it finds the object that the slide moves.
 */
#include "7_shell/frontend/MenuRunStateUI.h"

#include "7_shell/frontend/UITweens.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/Utf8.h"

#include <cmath>

namespace Velmora::FrontEnd {

namespace {

// Types `_full` into the text over `_duration` seconds, one code point at a time.
Engine::TweenHandle TypeIn(Engine::ObjectHandle<Engine::UIText> _text, std::string _full, float _duration) {
    // The length counts code points, so an accented letter stored in two bytes is typed in one
    // step. If no count can be made, the byte size stands in.
    const std::size_t length = Engine::Utf8::Length(_full).value_or(_full.size());
    // The getter and the setter share this value, which lives on the heap because both outlast
    // this function.
    auto progress = std::make_shared<float>(0.0f);
    return Engine::Tweens::To([progress] { return *progress; },
                              [progress, _text, full = std::move(_full), length](float _value) {
                                  *progress = _value;
                                  // Rounding down shows a character only once its share of the
                                  // time has passed: with 10 code points, 0.37 gives 3, and the
                                  // full text appears only at 1.
                                  const auto shown = static_cast<std::size_t>(
                                      std::floor(_value * static_cast<float>(length)));
                                  if (Engine::UIText* text = _text.Get())
                                      text->SetText(Engine::Utf8::TruncateCodePoints(full, shown));
                              },
                              1.0f, _duration)
        .SetEase(Engine::Ease::Linear);
}

}  // namespace

MenuRunStateUI::~MenuRunStateUI() {
    apparitionSequence.Kill();
}

void MenuRunStateUI::Awake() {
    BuildIfNeeded({420, 176});
}

void MenuRunStateUI::Init() {
    if (Engine::CanvasGroup* container = runStateUIContainer.Get())
        containerTransform = &container->gameObject();
    AbstractMenuRunStateUI::Init();
}

void MenuRunStateUI::Show(Engine::Vector2 _position, bool _instant) {
    isShown = true;
    apparitionSequence.Kill();
    Engine::RectTransform* rect = UITweens::Rect(containerTransform.Get());
    Engine::CanvasGroup* container = runStateUIContainer.Get();
    // containerTransform is filled in Init, so without it, or without a canvas group, nothing is
    // animated.
    if (rect == nullptr || container == nullptr) return;
    // Only x is animated. The height is applied at once, and x goes back to 0 so that each
    // entrance covers the same path.
    rect->SetAnchoredPosition({0.0f, _position.y});
    if (_instant) {
        WriteTexts();
    } else {
        // Each line is emptied now, since its typing starts later; otherwise the previous text of
        // the last line would stay readable for 0.55 seconds.
        for (auto* handle : {&chapterText, &sectorText, &factionText, &systemNameText, &difficultyText}) {
            if (Engine::UIText* t = handle->Get()) t->SetText("");
        }
    }
    apparitionSequence = Engine::Tweens::Sequence();
    apparitionSequence.SetUpdate(true);
    apparitionSequence.Insert(0.0f, UITweens::MoveX(containerTransform, _position.x, 0.35f));
    apparitionSequence.Insert(0.15f, UITweens::Fade(runStateUIContainer, 1.0f, 0.15f));
    // The lines start 0.1 seconds apart but take 0.25 each, so neighbours overlap: the second
    // starts at 0.25 while the first runs until 0.4. The last ends at 0.55 + 0.25 = 0.8 seconds,
    // against 0.35 for an instant show.
    if (!_instant) {
        apparitionSequence.Insert(0.15f, TypeIn(chapterText, chapterTextstring, 0.25f));
        apparitionSequence.Insert(0.25f, TypeIn(sectorText, sectorTextstring, 0.25f));
        apparitionSequence.Insert(0.35f, TypeIn(factionText, factionTextstring, 0.25f));
        apparitionSequence.Insert(0.45f, TypeIn(systemNameText, systemNameTextstring, 0.25f));
        apparitionSequence.Insert(0.55f, TypeIn(difficultyText, difficultyTextstring, 0.25f));
    }
}

void MenuRunStateUI::Hide() {
    // The flag drops at once, while the panel stays visible for the 0.15 seconds of the fade.
    isShown = false;
    apparitionSequence.Kill();
    apparitionSequence = Engine::Tweens::Sequence();
    apparitionSequence.SetUpdate(true);
    apparitionSequence.Insert(0.0f, UITweens::Fade(runStateUIContainer, 0.0f, 0.15f));
    apparitionSequence.Insert(0.0f, UITweens::MoveX(containerTransform, 0.0f, 0.15f));
}

void MenuRunStateUI::InstantHide() {
    isShown = false;
    if (Engine::CanvasGroup* container = runStateUIContainer.Get()) container->alpha = 0.0f;
}

void MenuRunStateUI::OnDestroy() {
    apparitionSequence.Kill();
}

void MenuRunStateUI::Register() {
    Engine::ComponentRegistry::Register<MenuRunStateUI>("MenuRunStateUI");
}

}  // namespace Velmora::FrontEnd
