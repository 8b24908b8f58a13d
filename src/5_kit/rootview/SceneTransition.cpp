/*
 * Covers the screen with a black panel and types a title over it, then reports through a callback.
 * Init stores the title and the callback, so it has to come before the Show that uses them. Show
 * fades the panel in and then runs two tweens side by side, one for the title's alpha and one for
 * the number of characters typed; Hide fades panel and title out and drops the callback. Both
 * tweens work on this object's members, so CleanApparitionSequence ends them before new ones start
 * and before the object goes away.
 */
#include "5_kit/rootview/SceneTransition.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "4_game/root/RootScene.h"

#include <cmath>
#include <utility>

namespace Velmora::RootView {

using Widgets::Palette;

namespace {

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. For "é", stored as C3
// A9, C3 masks to C0 and starts a character, while A9 masks to 80 and continues it.
bool IsContinuation(char _c) {
    return (static_cast<unsigned char>(_c) & 0xC0) == 0x80;
}

}  // namespace

// Only the base is copied, so the tweens, whose functions capture the source object, and its
// callback stay with the source.
SceneTransition::SceneTransition(const SceneTransition& _other) : ComponentOf<SceneTransition>(_other) {}

// The tween functions capture this, so none may outlive the object. Passing false asks for no
// completion, as the callback has no place in a teardown.
SceneTransition::~SceneTransition() {
    CleanApparitionSequence(false);
}

// Counts code points, not bytes: "Été" has five bytes and gives 3. A combining accent stored
// separately counts as one more.
std::size_t SceneTransition::CharacterCount(std::string_view _text) {
    std::size_t count = 0;
    for (char c : _text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

// Cuts only where a character starts, so a multi-byte one is never split. For "Été" and 2, the
// third start is at byte 3 and the result is the first three bytes, "Ét". A count of zero gives an
// empty string, and one at or above the length gives the whole text.
std::string SceneTransition::Prefix(std::string_view _text, std::size_t _count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < _text.size(); ++i) {
        if (!IsContinuation(_text[i])) {
            if (seen == _count) return std::string(_text.substr(0, i));
            ++seen;
        }
    }
    return std::string(_text);
}

void SceneTransition::Awake() {
    Build();
    if (Root::RootScene* root = Root::RootScene::Instance()) root->SetSceneTransition(this);
}

void SceneTransition::OnDestroy() {
    CleanApparitionSequence(false);
    if (Root::RootScene* root = Root::RootScene::Instance()) root->SetSceneTransition(nullptr);
}

void SceneTransition::Build() {
    if (built) return;
    built = true;
    using B = Widgets::WidgetKit;
    Engine::GameObject& panel = B::FillWith(gameObject(), "Transition", Palette::BLACK);
    // Holds the full title at alpha 0 throughout; only the second text, with the same box and
    // size, is typed into and faded.
    titleTransparent =
        &B::CentredText(panel, "TitleTransparent", {1100, 60}, {0, 0}, B::TITLE_SIZE, {1, 1, 1, 0});
    title = &B::CentredText(panel, "Title", {1100, 60}, {0, 0}, B::TITLE_SIZE, {1, 1, 1, 0});
    groupManager.Attach(panel);
}

void SceneTransition::Init(std::string_view _translationKey, std::function<void()> _callback,
                           std::optional<std::string> _forceText) {
    // The test is for presence, not content: a forced empty string also replaces the translation
    // and leads Show down its path without a title.
    titleText = _forceText ? *_forceText : Tools::Internationalization::i18n::t(_translationKey);
    if (Engine::UIText* t = titleTransparent.Get()) t->SetText(titleText);
    showCallback = std::move(_callback);
}

std::string SceneTransition::TypedTitle() const {
    const Engine::UIText* t = title.Get();
    return t != nullptr ? t->Text() : std::string();
}

void SceneTransition::SetTitleAlpha(float _alpha) {
    if (Engine::UIText* t = title.Get()) t->EditSettings().color = {1, 1, 1, _alpha};
}

float SceneTransition::TitleAlpha() const {
    const Engine::UIText* t = title.Get();
    return t != nullptr ? t->Settings().color.a : 0.0f;
}

// With a delay of 0.2 and a duration of 1, the panel fades from 0.2 to 0.7, the title's alpha
// rises from 0.7 to 0.95 and the typing runs from 0.7 to 1.2, when the callback is called.
void SceneTransition::Show(float _delay, float _duration) {
    groupManager.Show(_delay, _duration / 2.0f);
    if (Engine::UIText* t = title.Get()) t->SetText("");
    SetTitleAlpha(0.0f);
    if (Engine::UIText* t = titleTransparent.Get()) t->SetText(titleText);
    CleanApparitionSequence(true);
    if (!titleText.empty()) {
        const float start = _delay + _duration / 2.0f;
        const float length = static_cast<float>(CharacterCount(titleText));
        typed = 0.0f;
        apparitionSequence =
            Engine::Tweens::To([this] { return TitleAlpha(); },
                               [this](float _alpha) { SetTitleAlpha(_alpha); }, 1.0f, _duration / 4.0f)
                .SetDelay(start)
                .SetUpdate(true);
        typing =
            Engine::Tweens::To(
                [this] { return typed; },
                [this](float _value) {
                    typed = _value;
                    // The small addition keeps a value that rounding left just under a whole
                    // number, such as 2.99999, from showing one character too few.
                    if (Engine::UIText* t = title.Get())
                        t->SetText(Prefix(titleText, static_cast<std::size_t>(std::floor(_value + 0.0001f))));
                },
                length, _duration / 2.0f)
                .SetDelay(start)
                .SetEase(Engine::Ease::Linear)
                .SetUpdate(true)
                .OnComplete([this] {
                    // The handle is emptied first, so a callback that calls Hide or Show does not
                    // kill the tween that is just completing.
                    typing = Engine::TweenHandle();
                    if (showCallback) {
                        // Runs a copy, because the callback may itself lead to Init or Hide, which
                        // replace or clear showCallback while it is still executing.
                        std::function<void()> callback = showCallback;
                        callback();
                    }
                });
    } else if (showCallback) {
        groupManager.OnceShown(
            [this] {
                // Tested again at this point, since a Hide between Show and this moment clears the
                // callback.
                if (showCallback) {
                    std::function<void()> callback = showCallback;
                    callback();
                }
            },
            "There should be no callback registered on the scene transition OnGroupShown");
    }
}

void SceneTransition::Hide(float _delay, float _duration) {
    groupManager.Hide(_delay, _duration);
    CleanApparitionSequence(true);
    if (titleText.empty()) {
        if (Engine::UIText* t = title.Get()) t->SetText("");
        // Without a title there is no fade to wait for, so the callback is dropped at once.
        showCallback = nullptr;
        return;
    }
    // Uses the same delay and duration as the panel, so both leave together; the typed text is
    // emptied only when the fade has ended.
    apparitionSequence = Engine::Tweens::To([this] { return TitleAlpha(); },
                                            [this](float _alpha) { SetTitleAlpha(_alpha); }, 0.0f, _duration)
                             .SetDelay(_delay)
                             .SetUpdate(true)
                             .OnComplete([this] {
                                 apparitionSequence = Engine::TweenHandle();
                                 if (Engine::UIText* t = title.Get()) t->SetText("");
                                 showCallback = nullptr;
                             });
}

void SceneTransition::CleanApparitionSequence(bool _complete) {
    typing.Kill(_complete);
    typing = Engine::TweenHandle();
    apparitionSequence.Kill(_complete);
    apparitionSequence = Engine::TweenHandle();
}

void SceneTransition::Register() {
    Engine::ComponentRegistry::Register<SceneTransition>("SceneTransition");
}

}  // namespace Velmora::RootView
