/*
 * Shows a question and hands the answer to whoever asked. Awake builds the texts and registers the
 * view; Display fills them, queues the caller's callback and fades the box in. Update reads the
 * keys from the next frame on, and Answer hides the box and runs the queued callbacks with the
 * same result.
 */
#include "core/view/ConfirmPromptView.h"

#include "core/view/OverlayBuilder.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "ui/ConfirmPanel.h"

#include <utility>

namespace Velmora::RootView {

// Just the base is copied: texts, callbacks and flags start at their defaults, so the copy builds
// its own box in Awake.
ConfirmPromptView::ConfirmPromptView(const ConfirmPromptView& _other) : ComponentOf<ConfirmPromptView>(_other) {}

ConfirmPromptView::~ConfirmPromptView() = default;

void ConfirmPromptView::Awake() {
    Build();
    UI::ConfirmPanel::Set(this);
}

void ConfirmPromptView::OnDestroy() {
    // Another view may have registered since; its registration must stay.
    if (UI::ConfirmPanel::Get() == this) UI::ConfirmPanel::Set(nullptr);
}

void ConfirmPromptView::Build() {
    if (built) return;
    built = true;
    using B = OverlayBuilder;
    Engine::GameObject& dim = B::Fill(gameObject(), "ConfirmPanel", {0, 0, 0, 0.6f});
    B::Panel(dim, "Box", {720, 320});
    title = &B::Text(dim, "Title", {680, 40}, {0, 116}, B::TITLE_SIZE, B::TEXT);
    message = &B::Text(dim, "Message", {672, 176}, {0, 0}, B::BODY_SIZE, B::SECONDARY, Engine::TextAlignment::Top);
    answers = &B::Text(dim, "Answers", {680, 32}, {0, -128}, B::BODY_SIZE, B::ACCENT);
    group.Attach(dim);
}

void ConfirmPromptView::Display(std::string_view _title, std::string_view _message, std::string_view _confirmText,
                                std::string_view _dismissText, std::function<void(bool)> _onClosed,
                                std::shared_ptr<const Engine::Sprite>) {
    if (Engine::UIText* t = title.Get()) t->SetText(_title);
    if (Engine::UIText* t = message.Get()) t->SetText(_message);
    // "Yes" and "No" give "[Return] Yes      [Escape] No"; with an empty dismiss text the line is
    // "[Return] Yes" and Escape is ignored.
    std::string line;
    if (!_confirmText.empty()) line += "[Return] " + std::string(_confirmText);
    if (!_dismissText.empty()) line += (line.empty() ? "" : "      ") + std::string("[Escape] ") + std::string(_dismissText);
    if (Engine::UIText* t = answers.Get()) t->SetText(line);
    dismissible = !_dismissText.empty();
    waiting.push_back(std::move(_onClosed));
    shown = true;
    shownFrame = Engine::Time::FrameCount();
    group.Show(0.0f, 0.15f);
}

void ConfirmPromptView::Update() {
    if (!shown || Engine::Time::FrameCount() == shownFrame) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Return) || Engine::Input::GetKeyDown(Engine::KeyCode::KeypadEnter)) {
        Answer(true);
    } else if (dismissible && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        Answer(false);
    }
}

void ConfirmPromptView::Answer(bool _confirmed) {
    if (!shown) return;
    shown = false;
    answeredFrame = Engine::Time::FrameCount();
    group.Hide(0.0f, 0.15f);
    // Moved out before the calls, because a callback may ask the next question: Display would then
    // grow the list being walked, and the new caller would get the old answer.
    std::vector<std::function<void(bool)>> callers = std::move(waiting);
    waiting.clear();
    for (auto& caller : callers) {
        if (caller) caller(_confirmed);
    }
}

bool ConfirmPromptView::TakesInput() {
    const auto* view = dynamic_cast<const ConfirmPromptView*>(UI::ConfirmPanel::Get());
    // The frame of the answer counts too, or a screen updated later in that frame would react to
    // the same key press.
    return view != nullptr && (view->shown || view->answeredFrame == Engine::Time::FrameCount());
}

void ConfirmPromptView::Register() {
    Engine::ComponentRegistry::Register<ConfirmPromptView>("ConfirmPromptView");
}

}  // namespace Velmora::RootView
