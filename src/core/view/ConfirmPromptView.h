#pragma once

#include "core/view/FadingOverlay.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectHandle.h"
#include "engine/UIText.h"
#include "ui/IConfirmPanel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class UIText;
}

namespace Velmora::RootView {

// The root scene's question box: the confirm panel's title, message and answers over a dimmed
// screen. The player confirms with Return and dismisses with Escape (a question without a dismiss
// answer only takes Return). It registers itself as the game's confirm panel while it lives; a
// question asked while another waits replaces it on screen, and each caller keeps its answer.
class ConfirmPromptView : public Engine::ComponentOf<ConfirmPromptView>, public UI::IConfirmPanel {
public:
    ConfirmPromptView() = default;
    // A copy has the settings only.
    ConfirmPromptView(const ConfirmPromptView& _other);
    ~ConfirmPromptView() override;

    // The box shows no icon.
    void Display(std::string_view _title, std::string_view _message, std::string_view _confirmText,
                 std::string_view _dismissText, std::function<void(bool)> _onClosed,
                 std::shared_ptr<const Engine::Sprite> _icon) override;
    // The box closes only on an answer, so it has no shortest time to keep.
    void SetMinimumDuration(float) override {}
    // Closes the box as a confirmation.
    void Dismiss() override {
        if (shown) Answer(true);
    }
    bool IsActive() const override { return shown; }
    // The box keeps its own dimmed background.
    void SetCurrentPanelBgColor(Engine::Color) override {}
    bool IsShown() const { return shown; }
    // Closes the box as the player would.
    void Answer(bool _confirmed);
    // The registered box is up, or was answered this frame: the screens below leave the keys alone.
    static bool TakesInput();

    static void Register();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();

    FadingOverlay group;
    Engine::ObjectHandle<Engine::UIText> title;
    Engine::ObjectHandle<Engine::UIText> message;
    Engine::ObjectHandle<Engine::UIText> answers;
    std::vector<std::function<void(bool)>> waiting;
    bool dismissible = true;
    bool shown = false;
    // The frame the box came up in: the key press that asked the question cannot answer it.
    std::int64_t shownFrame = -1;
    std::int64_t answeredFrame = -1;
    bool built = false;
};

}  // namespace Velmora::RootView
