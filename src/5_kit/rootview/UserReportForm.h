#pragma once

#include "4_game/diagnostics/UserReportVelxSpecifics.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"

#include <array>
#include <memory>

namespace Velmora::Engine {
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class GenericButton;
class TextInputField;
}  // namespace Velmora::UI

namespace Velmora::RootView {

// The root scene's bug-report form ("UserReportForm"): asked for a report (`ShowUserReport`, or
// F8, the root scene's bug-report command), it has the service make one, prepares it with the
// game's extras and shows a panel with a summary and a description to type, and Send and Cancel.
// Send files the report with what was typed (the summary after the "[rc]" prefix, the
// description as the "Description" field); Cancel drops it. Either way the report is closed and
// gameplay input comes back. Keys: Return goes from the summary to the description and sends
// from there, Tab changes field, Escape cancels; the pad's A and B do the same as Return and
// Escape; the pointer clicks the fields and the buttons.
class UserReportForm : public Engine::ComponentOf<UserReportForm>, public Platform::IUserReportForm {
public:
    static constexpr int SUMMARY_LIMIT = 120;
    static constexpr int DESCRIPTION_LIMIT = 2000;

    UserReportForm() = default;
    UserReportForm(const UserReportForm& _other) : ComponentOf<UserReportForm>(_other) {}
    ~UserReportForm() override;

    static void Register();

    void CreateUserReport() override;
    // Files the report with the typed texts, then closes it.
    void Send();
    // Drops the report and closes it.
    void Cancel();

    bool IsShown() const { return report != nullptr; }
    UI::TextInputField* SummaryField() const { return summary; }
    UI::TextInputField* DescriptionField() const { return description; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(std::shared_ptr<BugReport> _report);
    void Close();

    std::shared_ptr<BugReport> report;
    bool waitingForReport = false;
    Engine::GameObject* panel = nullptr;
    UI::TextInputField* summary = nullptr;
    UI::TextInputField* description = nullptr;
    std::array<Engine::Subscription, 6> subscriptions;
};

}  // namespace Velmora::RootView
