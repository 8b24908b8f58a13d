#pragma once

#include "1_foundation/ui/IExpansionFileDownloader.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/UIText.h"

#include <string>
#include <vector>

namespace Velmora::UI {

// The first scene: shows the splash picture and starts the game by loading the root scene on top
// of it. A desktop build first checks the data files the game needs and, when some are missing,
// shows which instead of starting. Mobile and console builds wait half a second of real time and
// make sure the store's expansion file is there, fetching it again when it is missing and letting
// the player start with the continue button.
class SplashScreenController : public Engine::ComponentOf<SplashScreenController> {
public:
    static constexpr float DELAY_BEFORE_LOAD = 0.5f;

    SplashScreenController() = default;
    SplashScreenController(const SplashScreenController& other);

    Engine::ObjectHandle<Engine::UIText> OBBIssueText;
    Engine::ObjectHandle<Engine::Button> continueAfterOBBDownloadButton;
    Engine::ObjectHandle<Engine::UIText> OBBIssueAfterDlText;
    Engine::ObjectHandle<Engine::GameObject> splashScreenHolder;
    // The root scene's resource path, and the data files (resource paths with their extension) the
    // game cannot start without.
    std::string rootScene = "scenes/Root";
    std::vector<std::string> requiredDataFiles = {"input/InputConfiguration.json", "fonts/Fonts.json",
                                                  "Wwise/WwiseEventLinks.json"};
    std::string supportEmail = "support@velmora.invalid";
    std::string publicKey;

    // The store's downloader on Android (none elsewhere).
    static void SetDownloader(IExpansionFileDownloader* downloader);

    void LoadRoot();
    bool MissingOBBHandler();
    // The data files that are missing, in the order listed.
    std::vector<std::string> MissingDataFiles() const;
    void OnContinueAfterOBBDL();
    bool RootRequested() const { return rootRequested; }

    void Read(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine DelayedGameLoad();
    void ShowIssue(const std::string& text);

    Engine::ObjectHandle<Engine::UIText> continueAfterOBBDownloadButtonText;
    Engine::Subscription continueClick;
    Engine::TweenHandle retry;
    bool rootRequested = false;
};

}  // namespace Velmora::UI
