/*
 * Keeps a row of four text entries under its own object and shows, hides and re-spaces them as the
 * system's contents change. Each Update method builds the row if needed, switches its entry, then
 * lays the row out again, so visible entries stay packed from the left without gaps. The Shown
 * getters read the active flag of the entries themselves, so there is no second record of
 * visibility to keep in step.
 */
#include "6_screens/navigation/view/SystemSpecialsOnHoverPanel.h"

#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/i18n.h"
#include "5_kit/widgets/Palette.h"

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

void SetActive(Engine::GameObject* _object, bool _active) {
    if (_object != nullptr && _object->ActiveSelf() != _active) _object->SetActive(_active);
}

}  // namespace

// Leaves the entry pointers null. Copied ones would point at the other panel's entries, and a
// non-null groundSignal would make Build return early, so this panel would never get a row of its
// own.
SystemSpecialsOnHoverPanel::SystemSpecialsOnHoverPanel(const SystemSpecialsOnHoverPanel& _other)
    : ComponentOf(_other) {}

void SystemSpecialsOnHoverPanel::Awake() {
    Build();
}

void SystemSpecialsOnHoverPanel::Build() {
    // groundSignal stands for the whole row, which makes Build cheap to repeat and lets an Update
    // method run before Awake.
    if (groundSignal != nullptr) return;
    Engine::GameObject& self = gameObject();
    auto item = [&self](const char* _name, const std::string& _text, Engine::Color _color) {
        Engine::TextRenderer& text =
            StarMapStyle::Text(self, _name, {}, 14.0f, _color, Engine::TextAlignment::Left, 42);
        text.SetText(_text);
        return &text;
    };
    groundSignal =
        &item("GroundSignal", "\u25B3 " + i18n::t("velx.navigation.specials.groundSignal"), Palette::ACCENT)
             ->gameObject();
    trader =
        &item("Trader", "$ " + i18n::t("velx.navigation.specials.trader"), Palette::ACCENT)->gameObject();
    // Starts empty because its text carries a count; the renderer is kept so that
    // UpdateAnomalyCounter can rewrite it.
    anomalyLocalizedText = item("Anomaly", "", StarMapStyle::AlertColor(NavigationAlertLevel::Suspicious));
    anomaly = &anomalyLocalizedText->gameObject();
    forge =
        &item("Forge", "\u2692 " + i18n::t("velx.navigation.specials.forge"), Palette::ACCENT)->gameObject();
    Layout();
}

void SystemSpecialsOnHoverPanel::Layout() {
    float x = 0.0f;
    for (Engine::GameObject* entry : {groundSignal, trader, anomaly, forge}) {
        // A hidden entry takes no width, so the next visible one moves into its place.
        if (!entry->ActiveSelf()) continue;
        entry->transform().SetLocalPosition({x, 0.0f, 0.0f});
        const Engine::TextRenderer* text = entry->GetComponent<Engine::TextRenderer>();
        // Dividing by pixelsPerUnit turns the measured width into local units. Visible entries 1.0
        // and 0.5 wide put the first three at x = 0, 1.2 and 1.9.
        const float width = text != nullptr ? text->Measure().x / text->pixelsPerUnit : 0.6f;
        x += width + 0.2f;
    }
}

void SystemSpecialsOnHoverPanel::UpdateAnomalyCounter(int _numberOfAnomalies) {
    Build();
    if (_numberOfAnomalies < 1) {
        SetActive(anomaly, false);
    } else {
        anomalyLocalizedText->SetText(
            "! " + i18n::t("velx.navigation.specials.anomaly", "COUNT", _numberOfAnomalies));
        SetActive(anomaly, true);
    }
    // Needed even if the entry was already visible: a count with more digits is wider and pushes
    // the forge along.
    Layout();
}

void SystemSpecialsOnHoverPanel::UpdateGroundSignal(bool _shown) {
    Build();
    SetActive(groundSignal, _shown);
    Layout();
}

void SystemSpecialsOnHoverPanel::UpdateTrader(bool _shown) {
    Build();
    SetActive(trader, _shown);
    Layout();
}

void SystemSpecialsOnHoverPanel::UpdateForge(bool _shown) {
    Build();
    SetActive(forge, _shown);
    Layout();
}

bool SystemSpecialsOnHoverPanel::GroundSignalShown() const {
    return groundSignal != nullptr && groundSignal->ActiveSelf();
}

bool SystemSpecialsOnHoverPanel::TraderShown() const {
    return trader != nullptr && trader->ActiveSelf();
}

bool SystemSpecialsOnHoverPanel::AnomalyShown() const {
    return anomaly != nullptr && anomaly->ActiveSelf();
}

bool SystemSpecialsOnHoverPanel::ForgeShown() const {
    return forge != nullptr && forge->ActiveSelf();
}

// Needs the row to be built. A count below 1 hides the entry without clearing its text, so the
// last positive count can still be read here.
const std::string& SystemSpecialsOnHoverPanel::AnomalyText() const {
    return anomalyLocalizedText->Text();
}

}  // namespace Velmora::Navigation
