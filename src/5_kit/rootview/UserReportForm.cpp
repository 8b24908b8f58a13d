/*
 * Runs a bug report from request to closing. CreateUserReport asks the service for a report, whose
 * callback prepares it and passes it to Show; Send or Cancel then ends in Close. The held report
 * doubles as the state: while it is set the form is open, and Send, Cancel and Update branch on
 * it. Awake builds the panel and wires the fields and buttons before anything else can use them,
 * and OnEnable and OnDisable put the form forward, or withdraw it, as the one the game asks.
 */
#include "5_kit/rootview/UserReportForm.h"

#include "4_game/root/RootScene.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/TextInputField.h"

namespace Velmora::RootView {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

constexpr const char* kLogContext = "UserReportForm";

bool PadDown(Engine::GamepadButton _button) {
    for (const auto& pad : Engine::Input::Devices().Gamepads())
        if (pad.buttons[static_cast<std::size_t>(_button)].down) return true;
    return false;
}

// A framed box to type in: the field's text inset by 12 px, its placeholder over it.
UI::TextInputField& Field(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _size,
                          Engine::Vector2 _position, const std::string& _placeholder, bool _multiLine) {
    using B = Widgets::WidgetKit;
    Engine::GameObject& box = B::Centred(_parent, _name, _size, _position);
    auto& frame = box.AddComponent<Engine::UIImage>();
    frame.color = Palette::BORDER;
    Engine::GameObject& inside = B::Fill(box, "Inside");
    static_cast<Engine::RectTransform&>(inside.transform()).SetSizeDelta({-2, -2});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    fill.color = Palette::SPACE;
    // The fill lets the pointer through to the frame, which sits on the object that carries the
    // field.
    fill.raycastTarget = false;
    // Total margins, half on each side as the text is centred: a 700 by 44 field leaves 676 by 28
    // for its text.
    const Engine::Vector2 textSize{_size.x - 24.0f, _size.y - 16.0f};
    const Engine::TextAlignment alignment =
        _multiLine ? Engine::TextAlignment::TopLeft : Engine::TextAlignment::Left;
    Engine::UIText& text =
        B::CentredText(box, "Text", textSize, {0, 0}, B::BODY_SIZE, Palette::TEXT, alignment);
    text.EditSettings().wrap = _multiLine;
    text.EditSettings().overflow = Engine::TextOverflow::Truncate;
    Engine::UIText& hint =
        B::CentredText(box, "Placeholder", textSize, {0, 0}, B::BODY_SIZE, Palette::SECONDARY, alignment);
    hint.SetText(_placeholder);

    auto& field = box.AddComponent<UI::TextInputField>();
    field.textComponent = Engine::ObjectHandle<Engine::UIText>(&text);
    field.placeholder = Engine::ObjectHandle<Engine::UIText>(&hint);
    // The frame takes the accent while the field has the keys.
    field.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(&frame);
    Engine::ColorBlock colors;
    colors.normalColor = {1, 1, 1, 1};
    colors.highlightedColor = {1.4f, 1.4f, 1.4f, 1};
    colors.pressedColor = {1.4f, 3.1f, 3.2f, 1};
    colors.selectedColor = {1.45f, 3.1f, 3.2f, 1};
    field.colors = colors;
    return field;
}

}  // namespace

// Withdraws the form only if it is still the registered one, so another form that has taken the
// place since is left alone. OnDisable makes the same check.
UserReportForm::~UserReportForm() {
    if (Platform::UserReportVelxSpecifics::Form() == this)
        Platform::UserReportVelxSpecifics::SetForm(nullptr);
}

void UserReportForm::Awake() {
    using B = Widgets::WidgetKit;
    // A dimmed screen under the panel keeps the pointer off the game while the form is up.
    Engine::GameObject& dim = B::FillWith(gameObject(), "Report", {0, 0, 0, 0.7f});
    panel = &dim;
    Engine::GameObject& box = B::Panel(dim, "Box", {760, 500});
    B::CentredText(box, "Title", {700, 40}, {0, 206}, B::TITLE_SIZE, Palette::TEXT)
        .SetText(i18n::t("velx.ui.bugReport.title"));
    B::CentredText(box, "SummaryLabel", {700, 24}, {0, 160}, B::BODY_SIZE, Palette::SECONDARY,
                   Engine::TextAlignment::Left)
        .SetText(i18n::t("velx.ui.bugReport.summary"));
    summary = &Field(box, "Summary", {700, 44}, {0, 124}, i18n::t("velx.ui.bugReport.summaryHint"), false);
    summary->characterLimit = SUMMARY_LIMIT;
    B::CentredText(box, "DescriptionLabel", {700, 24}, {0, 80}, B::BODY_SIZE, Palette::SECONDARY,
                   Engine::TextAlignment::Left)
        .SetText(i18n::t("velx.ui.bugReport.description"));
    description =
        &Field(box, "Description", {700, 160}, {0, -16}, i18n::t("velx.ui.bugReport.descriptionHint"), true);
    description->characterLimit = DESCRIPTION_LIMIT;
    B::CentredText(box, "Keys", {700, 24}, {0, -124}, B::SMALL_SIZE, Palette::SECONDARY)
        .SetText(i18n::t("velx.ui.bugReport.keys"));
    UI::GenericButton& send =
        B::TextButton(box, "Send", {300, 48}, {-164, -196}, i18n::t("velx.ui.bugReport.send"));
    UI::GenericButton& cancel =
        B::TextButton(box, "Cancel", {300, 48}, {164, -196}, i18n::t("velx.ui.cancel"));

    subscriptions[0] = summary->onSubmit.Subscribe([this](const std::string&) { description->Focus(); });
    subscriptions[1] = description->onSubmit.Subscribe([this](const std::string&) { Send(); });
    subscriptions[2] = summary->onCancel.Subscribe([this] { Cancel(); });
    subscriptions[3] = description->onCancel.Subscribe([this] { Cancel(); });
    subscriptions[4] = send.onClick.Subscribe([this] { Send(); });
    subscriptions[5] = cancel.onClick.Subscribe([this] { Cancel(); });
    // Hidden last, once everything is built. Only the dim is switched off, not the form's own
    // object, so Update still runs and sees F8.
    dim.SetActive(false);
}

void UserReportForm::OnEnable() {
    Platform::UserReportVelxSpecifics::SetForm(this);
}

void UserReportForm::OnDisable() {
    if (Platform::UserReportVelxSpecifics::Form() == this)
        Platform::UserReportVelxSpecifics::SetForm(nullptr);
}

void UserReportForm::CreateUserReport() {
    // One report at a time: the form already up, or a report on its way, keeps it.
    if (report != nullptr || waitingForReport || Platform::UserReportVelxSpecifics::ReportInProgress())
        return;
    IBugReportService* service = Platform::UserReportVelxSpecifics::Service();
    if (service == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Warning, "No bug report service: the form is not shown",
                                   kLogContext);
        return;
    }
    // Set before the call, so a service that answers at once finds it set and clears it. Set
    // afterwards, it would stay on and block each later request.
    waitingForReport = true;
    // The answer may come after the form has gone, so the callback holds a handle and looks the
    // form up again instead of keeping a raw pointer.
    const Engine::ObjectHandle<UserReportForm> self(this);
    service->CreateReport([self](std::shared_ptr<BugReport> _report) {
        UserReportForm* form = self.Get();
        if (form == nullptr) return;
        // Cleared before the checks, so a null report or a failed preparation leaves the form free
        // to be asked again.
        form->waitingForReport = false;
        if (_report == nullptr) return;
        // Preparation that fails (a backup that cannot be read) is logged and shows nothing.
        if (!Platform::UserReportVelxSpecifics::AdaptUserReport(_report, {})) return;
        form->Show(std::move(_report));
    });
}

void UserReportForm::Show(std::shared_ptr<BugReport> _report) {
    report = std::move(_report);
    // The fields still hold the texts of the last report, so they are emptied before the panel
    // comes up.
    summary->SetText("");
    description->SetText("");
    panel->SetActive(true);
    // What the player types is a report, not a chord.
    Platform::UserReportVelxSpecifics::DeactivateShortcuts();
    summary->Focus();
}

void UserReportForm::Send() {
    if (report == nullptr) return;
    // Appended, so a prefix already in the report's summary stays in front.
    report->summary += summary->Text();
    report->fields.emplace_back("Description", description->Text());
    // The service is looked up again at this point; with none the report is not filed, and the
    // form closes all the same.
    if (IBugReportService* service = Platform::UserReportVelxSpecifics::Service()) service->Send(*report, {});
    Close();
}

void UserReportForm::Cancel() {
    if (report == nullptr) return;
    Close();
}

void UserReportForm::Close() {
    // Dropped first: a Send or Cancel reached again while the fields lose focus would return at
    // its null check.
    report.reset();
    summary->Blur();
    description->Blur();
    panel->SetActive(false);
    Platform::UserReportVelxSpecifics::ActivateShortcuts();
    Platform::UserReportVelxSpecifics::BugReportClosed();
}

void UserReportForm::Update() {
    using Engine::KeyCode;
    // With no report open, F8 is the one key looked at. The request goes through the root, and
    // none of the keys below act.
    if (report == nullptr) {
        if (Engine::Input::GetKeyDown(KeyCode::F8)) {
            if (Root::RootScene* root = Root::RootScene::Instance()) root->BugReport();
        }
        return;
    }
    // Tab from the summary goes to the description; from the description, or with neither focused,
    // it goes to the summary.
    if (Engine::Input::GetKeyDown(KeyCode::Tab)) {
        (summary->IsFocused() ? description : summary)->Focus();
        return;
    }
    // A focused field reports Return and Escape through its own submit and cancel events, so
    // handling them here too would act twice on one press.
    if (summary->IsFocused() || description->IsFocused()) return;
    // Nothing has the keys (a click beside the fields): Escape still cancels, Return goes back.
    if (Engine::Input::GetKeyDown(KeyCode::Escape) || PadDown(Engine::GamepadButton::B)) {
        Cancel();
    } else if (Engine::Input::GetKeyDown(KeyCode::Return) || PadDown(Engine::GamepadButton::A)) {
        description->Focus();
    }
}

void UserReportForm::Register() {
    Engine::ComponentRegistry::Register<UserReportForm>("UserReportForm");
}

}  // namespace Velmora::RootView
