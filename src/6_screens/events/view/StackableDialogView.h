#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/TweenHandle.h"
#include "2_rules/events/DialogView.h"

namespace Velmora::Engine {
class Graphic;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Dialogs {

class DialogViewConnector;

// A dialog view that fades as a whole (0.3 s, on its object's canvas group) and whose text
// component its owner may swap: the command centre's officer figures write into the bubble they
// make. It reports hidden at once, before its fade ends.
class StackableDialogView : public Engine::ComponentOf<StackableDialogView, DialogView> {
public:
    static constexpr float FADE_DURATION = 0.3f;

    Engine::ObjectHandle<Engine::Graphic> dialogBackgroundStacked;
    Engine::ObjectHandle<Engine::Graphic> dialogBackgroundBottom;
    Engine::ObjectHandle<Engine::Graphic> dialogBackgroundStrokeStacked;
    Engine::ObjectHandle<Engine::Graphic> dialogBackgroundStrokeBottom;
    // The line from the box toward the speaker, if the owner gives one: hidden with the bubble.
    Engine::ObjectHandle<DialogViewConnector> dialogViewConnector;

    StackableDialogView() = default;
    // A copy takes the settings, not the text component or the fade.
    StackableDialogView(const StackableDialogView& _other);
    ~StackableDialogView() override;

    // The text in use: the one set, or else the first text below the view (then kept).
    Engine::UIText* TextComponent();
    void SetTextComponent(Engine::UIText* _text);

    void Show() override;
    void Hide(bool _instantly = false) override;
    void CleanBubble(bool _instantclean) override;

    // Editor commands: the warning look and the default look of the backgrounds and outlines.
    void SetWarningColors();
    void SetDefaultColors();

    void OnDestroy() override;

protected:
    void ApplyText(const std::string& _text) override;
    // Stops a running fade.
    void KillFade();
    // Hides the connector, when one is set (the bubble is going).
    void HideConnector();

private:
    Engine::ObjectHandle<Engine::UIText> textComponentStackVersion;
    Engine::TweenHandle fade;
};

}  // namespace Velmora::Dialogs
