#pragma once

#include "5_kit/rootview/FadingOverlay.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/UIText.h"
#include "4_game/root/ISceneTransition.h"

#include <functional>
#include <string>

namespace Velmora::Engine {
class UIText;
}

namespace Velmora::RootView {

// The titled full-screen transition around cutscenes: the screen fades to the transition, then the
// title types itself in; once it is complete the show callback runs. It builds its panel on its
// object (a canvas of the root scene) and registers with the root.
class SceneTransition : public Engine::ComponentOf<SceneTransition>, public Root::ISceneTransition {
public:
    SceneTransition() = default;
    // A copy has the settings only.
    SceneTransition(const SceneTransition& _other);
    ~SceneTransition() override;

    void Init(std::string_view _translationKey, std::function<void()> _callback,
              std::optional<std::string> _forceText) override;
    void Show(float _delay, float _duration) override;
    void Hide(float _delay, float _duration) override;
    void CleanApparitionSequence(bool _complete);

    const std::string& TitleText() const { return titleText; }
    // The part of the title typed so far.
    std::string TypedTitle() const;
    const FadingOverlay& Group() const { return groupManager; }

    // The first `_count` characters of a UTF-8 text, never cutting one in two.
    static std::string Prefix(std::string_view _text, std::size_t _count);
    static std::size_t CharacterCount(std::string_view _text);

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void SetTitleAlpha(float _alpha);
    float TitleAlpha() const;

    FadingOverlay groupManager;
    Engine::ObjectHandle<Engine::UIText> title;
    Engine::ObjectHandle<Engine::UIText> titleTransparent;
    std::string titleText;
    std::function<void()> showCallback;
    Engine::TweenHandle typing;
    Engine::TweenHandle apparitionSequence;
    float typed = 0.0f;
    bool built = false;
};

}  // namespace Velmora::RootView
