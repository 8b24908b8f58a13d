/*
 * Fills the news box from remote settings each time they are delivered. Awake builds the box if
 * needed and hides its contents, Start subscribes and asks for an update, and every delivery then
 * runs UpdateNews, which picks one display routine by play mode. The demo and beta routines read
 * their values from the settings source at that moment, so nothing is cached between deliveries.
 * Turning the holder off hides the box as a whole.
 */
#include "7_shell/frontend/RemoteNewsController.h"

#include "7_shell/frontend/FrontEndPlayMode.h"
#include "7_shell/frontend/IRemoteSettings.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/tools/i18n.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include <charconv>

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {

using B = Widgets::WidgetKit;
using Tools::Internationalization::i18n;

// "dd/MM/yyyy" exactly: two digits, two digits, four digits.
std::optional<Engine::DateTime> ParseDay(std::string_view _text) {
    // With the length and both slashes checked first, the fixed offsets 0, 3 and 6 used below stay
    // inside the text.
    if (_text.size() != 10 || _text[2] != '/' || _text[5] != '/') return std::nullopt;
    auto number = [&](std::size_t _at, std::size_t _length) -> std::optional<int> {
        int value = 0;
        const char* begin = _text.data() + _at;
        const auto [end, error] = std::from_chars(begin, begin + _length, value);
        // Parsing stops without an error at the first character that is not part of a number, so
        // "1a" would give 1. Requiring the end to be reached rejects it.
        if (error != std::errc() || end != begin + _length) return std::nullopt;
        return value;
    };
    const auto day = number(0, 2);
    const auto month = number(3, 2);
    const auto year = number(6, 4);
    if (!day || !month || !year) return std::nullopt;
    Engine::DateTimeParts parts;
    parts.year = *year;
    parts.month = *month;
    parts.day = *day;
    // Local midnight, compared with the local time now.
    return Engine::DateTime::FromParts(parts, Engine::DateTimeKind::Local);
}

}  // namespace

void RemoteNewsController::Build() {
    // A holder set by the layout means the box already exists, and nothing is added to it.
    if (newsHolder.Get() != nullptr) return;
    Engine::GameObject& root = gameObject();
    // In a box built here the holder is this component's own object, so hiding the holder also
    // deactivates this component's object.
    newsHolder = &root;
    Engine::UIText& heading = B::CentredText(root, "Heading", {360, 24}, {0, 120}, B::BODY_SIZE,
                                             Palette::ACCENT, Engine::TextAlignment::Left);
    heading.SetText(i18n::t("global.labels.news.title"));
    newsTitle = &heading.gameObject();
    versionNews = &B::Centred(root, "VersionNews", {360, 120}, {0, 40}).AddComponent<RemoteNewsUI>();
    generalNews = &B::Centred(root, "GeneralNews", {360, 120}, {0, -90}).AddComponent<RemoteNewsUI>();
}

void RemoteNewsController::Awake() {
    // Building comes first, so that the handles hidden below are set. The box then stays empty
    // until a delivery fills it.
    Build();
    if (RemoteNewsUI* item = versionNews.Get()) item->gameObject().SetActive(false);
    if (RemoteNewsUI* item = generalNews.Get()) item->gameObject().SetActive(false);
    if (Engine::GameObject* heading = newsTitle.Get()) heading->SetActive(false);
}

void RemoteNewsController::Start() {
    IRemoteSettings& source = RemoteSettings::Source();
    // Subscribing before ForceUpdate matters: a delivery made during that call would otherwise be
    // missed. The callback captures this, which is why OnDestroy has to drop the subscription.
    updated = source.OnUpdated().Subscribe([this] { UpdateNews(); });
    source.ForceUpdate();
}

void RemoteNewsController::OnDestroy() {
    // Replacing the subscription with an empty one ends it, so no later delivery reaches a
    // destroyed component.
    updated = Engine::Subscription();
}

std::string RemoteNewsController::CheckNoUrl(const std::string& _url) {
    // The match is exact: "none" is dropped, but "None" would be kept as an address.
    return _url.empty() || _url == NO_URL_VALUE ? std::string() : _url;
}

std::string RemoteNewsController::ApplicationVersion() {
    return VELMORA_VERSION;
}

bool RemoteNewsController::IsDemoNewsDisplayed(std::string_view _from, std::string_view _to,
                                               const Engine::DateTime& _now) {
    const std::optional<Engine::DateTime> from = ParseDay(_from);
    const std::optional<Engine::DateTime> to = ParseDay(_to);
    if (!from || !to) {
        Engine::PlatformLog::Write(Engine::LogType::Error, "Error in parsing news date data", "RemoteNews");
        return false;
    }
    // Both ends are midnights, so the last date counts only for its first instant. From
    // "01/03/2024" to "05/03/2024", the item is current from 1 March 00:00 up to 5 March 00:00,
    // and no longer at 00:01 that day. If the first date is later than the second, no moment
    // qualifies.
    return !(_now < *from) && !(*to < _now);
}

void RemoteNewsController::UpdateNews() {
    switch (FrontEndPlayMode::Current()) {
        case PlayMode::Normal:
            DisplayNormalNews();
            break;
        case PlayMode::Demo:
            DisplayDemoNews();
            break;
        case PlayMode::Beta:
            DisplayBetaNews();
            break;
    }
}

void RemoteNewsController::DisplayNormalNews() {
    // The items and the heading are hidden one by one, and the holder itself is left as it is.
    if (RemoteNewsUI* item = versionNews.Get()) item->gameObject().SetActive(false);
    if (RemoteNewsUI* item = generalNews.Get()) item->gameObject().SetActive(false);
    if (Engine::GameObject* heading = newsTitle.Get()) heading->SetActive(false);
}

void RemoteNewsController::DisplayDemoNews() {
    const IRemoteSettings& source = RemoteSettings::Source();
    const std::string from = source.GetString(DEMO_FROM_DATE_KEY);
    const std::string to = source.GetString(DEMO_TO_DATE_KEY);
    // The flag is tested first, so while it is off the dates are not parsed and bad ones log no
    // error.
    if (!source.GetBool(DEMO_NEWS_DISPLAYED) || !IsDemoNewsDisplayed(from, to, Engine::DateTime::Now())) {
        if (Engine::GameObject* holder = newsHolder.Get()) holder->SetActive(false);
        return;
    }
    if (RemoteNewsUI* item = generalNews.Get()) {
        item->gameObject().SetActive(true);
        item->Init(source.GetString(DEMO_NEWS_TITLE_KEY), source.GetString(DEMO_NEWS_CONTENT_KEY),
                   CheckNoUrl(source.GetString(DEMO_NEWS_URL_KEY)));
    }
}

void RemoteNewsController::DisplayBetaNews() {
    const IRemoteSettings& source = RemoteSettings::Source();
    // Becomes true only when an item was really filled; a missing item does not count. The heading
    // and the holder both follow it at the end.
    bool filled = false;
    const std::string latest = source.GetString(VERSION_NUMBER_KEY);
    const std::string current = ApplicationVersion();
    // The versions are compared as plain text, with no notion of order, so any difference shows
    // the item, even "1.2" against "1.2.0".
    if (latest != current) {
        if (RemoteNewsUI* item = versionNews.Get()) {
            item->gameObject().SetActive(true);
            const std::string content =
                i18n::t("global.labels.news.currentVersion", {"CURRENTVERSION", current}) + "\n" +
                i18n::t("global.labels.news.newVersion", {"LATESTVERSION", latest}) + "\n" +
                i18n::t("global.labels.news.clickToDownload");
            item->Init(i18n::t("global.labels.news.latestVersion", {"LATESTVERSION", latest}), content,
                       CheckNoUrl(source.GetString(VERSION_DOWNLOAD_URL_KEY)));
            filled = true;
        }
    }
    // Independent of the version item: both can show together, or either one alone.
    if (source.GetBool(GENERAL_NEWS_IS_DISPLAYED)) {
        if (RemoteNewsUI* item = generalNews.Get()) {
            item->gameObject().SetActive(true);
            item->Init(source.GetString(GENERAL_NEWS_TITLE_KEY), source.GetString(GENERAL_NEWS_CONTENT_KEY),
                       CheckNoUrl(source.GetString(GENERAL_NEWS_URL_KEY)));
            filled = true;
        }
    }
    // The new texts can change the size of the items, so the layout is recomputed now instead of
    // waiting for the next layout pass. An object with a plain transform has no such layout and
    // skips this.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&gameObject().transform()))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    if (Engine::GameObject* heading = newsTitle.Get()) heading->SetActive(filled);
    // With equal versions and the general flag off, the whole box disappears. The subscription
    // lasts until OnDestroy, not until deactivation, so a later delivery can bring the box back.
    if (Engine::GameObject* holder = newsHolder.Get()) holder->SetActive(filled);
}

void RemoteNewsController::Register() {
    Engine::ComponentRegistry::Register<RemoteNewsController>("RemoteNewsController");
}

}  // namespace Velmora::FrontEnd
