/*
 * Builds a dimmed panel with one box and an OK button, and offers it to the root scene for as long
 * as the component exists. The root scene reaches it through TryShow, which checks the stored
 * "seen" key, the play mode and isOptOut before showing anything. Start hides the panel and sets
 * isOptOut, so from then on TryShow returns at its first check.
 */
#include "7_shell/frontend/DataDisclaimer.h"

#include "7_shell/frontend/FrontEndPlayMode.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GenericButton.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {
using B = Widgets::WidgetKit;
using Tools::Internationalization::i18n;
}  // namespace

DataDisclaimer::~DataDisclaimer() = default;

void DataDisclaimer::Build() {
    if (uIGroupManager.Get() != nullptr) return;
    Engine::GameObject& panel = B::FillWith(gameObject(), "DataDisclaimer", {0, 0, 0, 0.6f});
    Engine::GameObject& box = B::Panel(panel, "Box", {640, 280});
    B::CentredText(box, "Title", {600, 40}, {0, 100}, B::TITLE_SIZE, Palette::TEXT)
        .SetText(i18n::t("velx.dataDisclaimer.title"));
    B::CentredText(box, "Text", {600, 120}, {0, 10}, B::BODY_SIZE, Palette::SECONDARY,
                   Engine::TextAlignment::Top)
        .SetText(i18n::t("velx.dataDisclaimer.text"));
    UI::GenericButton& ok =
        B::TextButton(box, "Close", {200, 40}, {0, -100}, i18n::t("global.buttons.ok.label"));
    close = ok.onClick.Subscribe([this] { Hide(); });
    auto& group = panel.AddComponent<UI::UIGroupManager>();
    group.blocksRaycasts = true;
    uIGroupManager = &group;
}

void DataDisclaimer::Awake() {
    // Building before registering means TryShow finds the group handle filled from its first call.
    Build();
    Root::RootScene::SetDataDisclaimer(this);
}

void DataDisclaimer::Start() {
    if (UI::UIGroupManager* group = uIGroupManager.Get()) group->InstantHide(false, false);
    // Nothing ever clears this: the panel stays hidden, as the consent prompt covers the question.
    isOptOut = true;
}

void DataDisclaimer::OnDestroy() {
    // Withdraws the pointer given out in Awake, so the root scene doesn't keep one to a destroyed
    // component.
    Root::RootScene::SetDataDisclaimer(nullptr);
}

void DataDisclaimer::TryShow() {
    const bool beta = FrontEndPlayMode::Current() == PlayMode::Beta;
    if (Engine::StoredSettings::HasKey(SEEN_SETTING) || !beta || isOptOut) return;
    UI::UIGroupManager* group = uIGroupManager.Get();
    // Only a fully hidden panel is shown; a call while it is in another state changes nothing.
    if (group != nullptr && group->State() == UI::UIGroupManagerState::hidden) group->Show(-1.0f);
}

void DataDisclaimer::Hide() {
    // The key is written on closing, not on showing, so leaving the game with the panel open
    // doesn't count as seen. TryShow tests only that the key exists, not its value.
    Engine::StoredSettings::SetInt(SEEN_SETTING, 1);
    Engine::StoredSettings::Save();
    if (UI::UIGroupManager* group = uIGroupManager.Get()) group->Hide(0.0f);
}

void DataDisclaimer::Register() {
    Engine::ComponentRegistry::Register<DataDisclaimer>("DataDisclaimer");
}

}  // namespace Velmora::FrontEnd
