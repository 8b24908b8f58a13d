/*
 * Fills one news entry and reacts to the pointer over it. Build creates the background, the texts
 * and the link button once; both Awake and Init call it, so Init may come before Awake. Init then
 * writes the entry's content and keeps the address that a click on the button opens.
 */
#include "7_shell/frontend/RemoteNewsUI.h"

#include "7_shell/frontend/UrlOpener.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/tools/i18n.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {
using B = Widgets::WidgetKit;
}

void RemoteNewsUI::Build() {
    // The background is the first thing made below, so its handle tells whether the entry is
    // already built; without this check Awake after Init would add everything twice.
    if (background.Get() != nullptr) return;
    Engine::GameObject& root = gameObject();
    background = &root.AddComponent<Engine::UIImage>();
    background.Get()->color = Palette::PANEL;
    newsTitle = &B::CentredText(root, "Title", {340, 24}, {0, 40}, B::BODY_SIZE, Palette::TEXT,
                                Engine::TextAlignment::Left);
    newsContent = &B::CentredText(root, "Content", {340, 60}, {0, 0}, B::SMALL_SIZE, Palette::SECONDARY,
                                  Engine::TextAlignment::TopLeft);
    UI::GenericButton& more = B::TextButton(root, "ReadMore", {160, 28}, {90, -44}, "", B::SMALL_SIZE);
    clickableZone = &more;
    newsUrlLabel = more.gameObject().GetComponentInChildren<Engine::UIText>(true);
    // The handler captures this, so its subscription is held in a member of the same component.
    click = more.onClick.Subscribe([this] { OnNewsClicked(); });
}

void RemoteNewsUI::Awake() {
    Build();
    // Read after Build, so that leaving the pointer restores the panel colour and not the white
    // the field starts with.
    if (Engine::UIImage* bg = background.Get()) defaultColor = bg->color;
}

void RemoteNewsUI::Init(const std::string& _title, const std::string& _content, const std::string& _url) {
    Build();
    if (Engine::UIText* t = newsTitle.Get()) t->SetText(_title);
    if (Engine::UIText* t = newsContent.Get()) t->SetText(_content);
    // An empty address hides the button and its label and leaves the label's text as it was; a
    // later Init with an address shows them again.
    const bool hasUrl = !_url.empty();
    if (UI::GenericButton* zone = clickableZone.Get()) zone->gameObject().SetActive(hasUrl);
    if (Engine::UIText* label = newsUrlLabel.Get()) {
        label->gameObject().SetActive(hasUrl);
        if (hasUrl)
            label->SetText("<u>" + Tools::Internationalization::i18n::t("global.labels.news.readMoreLabel") +
                           "</u>");
    }
    newsUrl = _url;
    // Rebuilt last, at once, because the new texts and the button's visibility can change the
    // layout. An object with a plain transform skips this.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&gameObject().transform()))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void RemoteNewsUI::OnNewsClicked() {
    if (!newsUrl.empty()) UrlOpener::Open(newsUrl);
}

void RemoteNewsUI::OnPointerEnter(Engine::PointerEventData&) {
    if (Engine::UIImage* bg = background.Get()) bg->color = highlightColor;
}

void RemoteNewsUI::OnPointerExit(Engine::PointerEventData&) {
    if (Engine::UIImage* bg = background.Get()) bg->color = defaultColor;
}

}  // namespace Velmora::FrontEnd
