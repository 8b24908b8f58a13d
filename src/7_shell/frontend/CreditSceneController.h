#pragma once

#include "7_shell/frontend/CreditActivableElement.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/GenericButton.h"

#include <limits>
#include <string>
#include <vector>

namespace Velmora::FrontEnd {

// The credits: after `secondsBeforeScroll` the list scrolls up at `defaultScrollSpeed`
// thousandths of its length per second (`fastScrollRatio` times faster while the fast-forward
// button or the middle mouse button is held), lighting the blocks it passes in the middle of the
// screen; at the bottom it waits `secondsBeforeQuitting`, then returns to the main menu. Reached
// at the end of the story, it closes the run as a victory.
class CreditSceneController : public Engine::ComponentOf<CreditSceneController> {
public:
    static constexpr float CORRECTION_RATIO = 0.001f;

    struct CreditBlock {
        std::string title;               // a translation key
        std::vector<std::string> lines;  // shown as written
    };

    CreditSceneController() = default;
    CreditSceneController(const CreditSceneController& _other);

    float secondsBeforeScroll = 2.0f;
    float secondsBeforeQuitting = 3.0f;
    float defaultScrollSpeed = 40.0f;
    float fastScrollRatio = 5.0f;
    std::vector<CreditBlock> blocks;

    Engine::ObjectHandle<Engine::GameObject> creditsContent;
    Engine::ObjectHandle<UI::GenericButton> fastForwardbutton;
    Engine::ObjectHandle<Engine::GameObject> skipFocus;

    // 1 at the top of the list, 0 at its bottom.
    float VerticalPosition() const { return verticalPosition; }
    bool ReadyForExit() const { return readyForExit; }
    const std::vector<Engine::ObjectHandle<CreditActivableElement>>& Elements() const {
        return activableElements;
    }

    void ScrollCredits(bool _fast);
    void EmphaseVisibleElements();
    void QuitCredits();
    void OnSkipCreditsClicked() { QuitCredits(); }
    void OnFastForwardStatusChangedCb(bool _held) { fastForwardButtonClicked = _held; }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void ApplyPosition();

    std::vector<Engine::ObjectHandle<CreditActivableElement>> activableElements;
    float contentHeight = 0.0f;
    float viewHeight = 720.0f;
    float verticalPosition = 1.0f;
    double timeForScroll = 0.0;
    double timeForExit = std::numeric_limits<double>::max();
    bool readyForExit = false;
    // The credits are on their way out (a press or their end): they leave once.
    bool leaving = false;
    bool fastForwardButtonClicked = false;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Velmora::FrontEnd
