/*
 * Starts the game by requesting the root scene, along one of two paths chosen by platform. On
 * desktop, Awake checks the data files and either loads or shows the issue. On mobile and console,
 * Awake only prepares the screen, and Start runs a routine that waits, asks MissingOBBHandler and
 * loads if it agrees. If the expansion file is missing, a delayed call fetches it and reveals the
 * continue button, whose click leads to the same LoadRoot.
 */
#include "1_foundation/ui/SplashScreenController.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"

#include <filesystem>
#include <system_error>

namespace Velmora::UI {

namespace {
// One downloader is shared by all controllers and is null until SetDownloader is called. Nothing
// here deletes it, so whoever sets it keeps ownership.
IExpansionFileDownloader*& Downloader() {
    static IExpansionFileDownloader* downloader = nullptr;
    return downloader;
}
}  // namespace

// Only the settings are copied. The handles to the texts, button and holder start empty in the
// copy, as do the click subscription, the retry and the request flag.
SplashScreenController::SplashScreenController(const SplashScreenController& other)
    : ComponentOf(other),
      rootScene(other.rootScene),
      requiredDataFiles(other.requiredDataFiles),
      supportEmail(other.supportEmail),
      publicKey(other.publicKey) {}

void SplashScreenController::SetDownloader(IExpansionFileDownloader* downloader) {
    Downloader() = downloader;
}

void SplashScreenController::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("rootScene", rootScene);
    fields.Read("supportEmail", supportEmail);
}

void SplashScreenController::Awake() {
    // The screen starts from a known state: picture shown, both texts and the continue button
    // hidden, whatever the scene had saved.
    if (Engine::GameObject* holder = splashScreenHolder.Get()) holder->SetActive(true);
    if (auto* text = OBBIssueText.Get()) text->gameObject().SetActive(false);
    if (auto* text = OBBIssueAfterDlText.Get()) text->gameObject().SetActive(false);
    if (auto* button = continueAfterOBBDownloadButton.Get()) {
        button->gameObject().SetActive(false);
        continueAfterOBBDownloadButtonText =
            button->gameObject().GetComponentInChildren<Engine::UIText>(true);
        continueClick = button->onClick.Subscribe([this] { OnContinueAfterOBBDL(); });
    }
    // Mobile and console wait (Start runs the routine, which needs the component enabled).
    if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) return;
    const std::vector<std::string> missing = MissingDataFiles();
    if (!missing.empty()) {
        // The same list serves the log and the screen. With only fonts/Fonts.json missing, it is a
        // line break followed by that name in bold.
        std::string list;
        for (const std::string& file : missing) list += "\n<b>" + file + "</b>";
        Engine::PlatformLog::Write(Engine::LogType::Error,
                                   "The game cannot start: data files are missing" + list);
        ShowIssue(
            "The game cannot start because some of its data files are missing:" + list +
            "\nReinstalling the game should bring them back. If the problem persists, you can contact us at "
            "<b>" +
            supportEmail + "</b>.");
        return;
    }
    LoadRoot();
}

void SplashScreenController::Start() {
    // The same test as in Awake, which returned early in this case, so just one of the two methods
    // starts the load.
    if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole())
        StartRoutine(DelayedGameLoad());
}

std::vector<std::string> SplashScreenController::MissingDataFiles() const {
    std::vector<std::string> missing;
    for (const std::string& file : requiredDataFiles) {
        std::error_code error;
        // The overload with an error code returns false instead of throwing, so a path that cannot
        // be examined counts as missing, and so does a directory of that name.
        if (!std::filesystem::is_regular_file(Engine::ContentPaths::Root() / file, error))
            missing.push_back(file);
    }
    return missing;
}

// Swaps the splash picture for the message. If there is no label, the picture is hidden all the
// same.
void SplashScreenController::ShowIssue(const std::string& text) {
    if (Engine::GameObject* holder = splashScreenHolder.Get()) holder->SetActive(false);
    if (auto* label = OBBIssueText.Get()) {
        label->gameObject().SetActive(true);
        label->SetText(text);
    }
}

void SplashScreenController::LoadRoot() {
    // Records that the load was requested, not that it has finished.
    rootRequested = true;
    Engine::SceneManager::LoadSceneAsync(rootScene);
}

Engine::Routine SplashScreenController::DelayedGameLoad() {
    co_await Engine::WaitForRealSeconds(DELAY_BEFORE_LOAD);
    // On false nothing more happens in this routine; the load then depends on the continue button,
    // if it gets shown.
    if (MissingOBBHandler()) LoadRoot();
}

// Returns true when the game may start at once, and false after showing an issue. Without a
// downloader there is nothing to check, so the answer is true.
bool SplashScreenController::MissingOBBHandler() {
    IExpansionFileDownloader* downloader = Downloader();
    if (downloader == nullptr) return true;
    downloader->SetPublicKey(publicKey);
    const std::string contact =
        "\nIf the game is still stuck, you can contact us at <b>" + supportEmail + "</b>";
    // With no expansion path at all, no new download is scheduled: the player gets the message and
    // the continue button stays hidden.
    if (!downloader->ExpansionFilePath().has_value()) {
        ShowIssue(
            std::string("An issue occured while downloading the game from the Play Store, the expansion file "
                        "(OBB) is missing.\n You can try uninstalling and re-installing the game from the "
                        "store. If the problem persists, you might want to try downloading it on another "
                        "network/wifi as the current one could be unstable.") +
            contact +
            " and provide us with the following information: <b>External storage is not available</b>");
        return false;
    }
    if (downloader->MainExpansionFilePath().has_value()) return true;
    Engine::PlatformLog::Write(Engine::LogType::Log,
                               "hasn't found OBB file at location: " + downloader->ExpectedMainFilePath());
    ShowIssue(
        "An issue occured while downloading the game from the Play Store, the expansion file (OBB) is "
        "missing. "
        "We will now try to download it again to fix the issue in a few seconds, <b>please do not quit the "
        "game "
        "during the download</b>");
    // The call runs five seconds later, when this component may be gone. The handle then gives
    // null, where a captured this would dangle. The downloader is also looked up again, as it may
    // have been replaced or cleared meanwhile.
    Engine::ObjectHandle<SplashScreenController> self(this);
    retry = Engine::Tweens::DelayedCall(
        5.0f,
        [self] {
            SplashScreenController* splash = self.Get();
            IExpansionFileDownloader* d = Downloader();
            if (splash == nullptr || d == nullptr) return;
            d->Fetch();
            if (auto* label = splash->OBBIssueText.Get())
                label->SetText(
                    "The missing OBB should have been downloaded, click on the <b>CONTINUE</b> button to "
                    "start the game");
            if (auto* advice = splash->OBBIssueAfterDlText.Get()) {
                advice->gameObject().SetActive(true);
                advice->SetText(
                    "If the game still doesn’t work properly You can try uninstalling and re-installing "
                    "the game from the store.\n If the problem persists, you might want to try "
                    "downloading it on another network/wifi as the current one could be unstable. \n If "
                    "the game is still stuck after those steps, you can contact us at <b>" +
                    splash->supportEmail + "</b>.");
            }
            if (auto* button = splash->continueAfterOBBDownloadButton.Get())
                button->gameObject().SetActive(true);
        },
        true);
    // False keeps the routine from loading now, while the retry is still pending.
    return false;
}

void SplashScreenController::OnContinueAfterOBBDL() {
    if (auto* button = continueAfterOBBDownloadButton.Get()) {
        // The first click turns interactable off, so a second click returns here and the root
        // scene is not requested twice.
        if (!button->interactable) return;
        button->interactable = false;
    }
    if (auto* label = continueAfterOBBDownloadButtonText.Get())
        label->SetText(Tools::Internationalization::i18n::t("velx.ui.splash.loading"));
    LoadRoot();
}

}  // namespace Velmora::UI
