#pragma once

#include "7_shell/frontend/RemoteNewsUI.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::FrontEnd {

// The main menu's news box, fed by remote settings: demo builds show one dated item, beta builds
// an item about a newer version and a general item, normal builds nothing. It fills the items
// whenever a delivery arrives.
class RemoteNewsController : public Engine::ComponentOf<RemoteNewsController> {
public:
    static constexpr std::string_view DEMO_NEWS_DISPLAYED = "demoNewsDisplayed";
    static constexpr std::string_view DEMO_FROM_DATE_KEY = "demoNewsFromDate";
    static constexpr std::string_view DEMO_TO_DATE_KEY = "demoNewsToDate";
    static constexpr std::string_view DEMO_NEWS_TITLE_KEY = "demoNewsTitle";
    static constexpr std::string_view DEMO_NEWS_CONTENT_KEY = "demoNewsContent";
    static constexpr std::string_view DEMO_NEWS_URL_KEY = "demoNewsUrl";
    static constexpr std::string_view VERSION_NUMBER_KEY = "versionNumber";
    static constexpr std::string_view VERSION_DOWNLOAD_URL_KEY = "latestVersionDownloadLink";
    static constexpr std::string_view GENERAL_NEWS_IS_DISPLAYED = "generalNewsIsDisplayed";
    static constexpr std::string_view GENERAL_NEWS_TITLE_KEY = "generalNewsTitle";
    static constexpr std::string_view GENERAL_NEWS_CONTENT_KEY = "generalNewsContent";
    static constexpr std::string_view GENERAL_NEWS_URL_KEY = "generalNewsUrl";
    static constexpr std::string_view NO_URL_VALUE = "none";

    RemoteNewsController() = default;
    RemoteNewsController(const RemoteNewsController& _other) : ComponentOf(_other) {}

    Engine::ObjectHandle<RemoteNewsUI> versionNews;
    Engine::ObjectHandle<RemoteNewsUI> generalNews;
    Engine::ObjectHandle<Engine::GameObject> newsHolder;
    Engine::ObjectHandle<Engine::GameObject> newsTitle;

    void UpdateNews();
    // "none" or empty becomes the empty address.
    static std::string CheckNoUrl(const std::string& _url);
    // Both dates "dd/MM/yyyy", each at 00:00; now within them, ends included. An unparsable date
    // is logged and counts as not current.
    static bool IsDemoNewsDisplayed(std::string_view _from, std::string_view _to,
                                    const Engine::DateTime& _now);
    // The application's version the served one is compared with.
    static std::string ApplicationVersion();

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Build();
    void DisplayNormalNews();
    void DisplayDemoNews();
    void DisplayBetaNews();

    Engine::Subscription updated;
};

}  // namespace Velmora::FrontEnd
