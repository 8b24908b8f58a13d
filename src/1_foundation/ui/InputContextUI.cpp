/*
 * Shows and hides a UI group as the listening input context changes. Start subscribes to the
 * shared listening event, and each event leads to RefreshActiveState, which decides through
 * ShouldBeActive and calls Show or Hide, at once or after a delay. The two share one fade
 * sequence, so starting either cancels the other. The subscription lasts until OnDestroy, so a
 * group whose object was deactivated by Hide can still bring itself back.
 */
#include "1_foundation/ui/InputContextUI.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/TransformExtensions.h"
#include "1_foundation/ui/InputContext.h"

#include <algorithm>

namespace Velmora::UI {

// Running tweens and the subscription are left out because they act on the source object; the copy
// subscribes in its own Start.
InputContextUI::InputContextUI(const InputContextUI& other)
    : ComponentOf(other),
      canvasGroup(other.canvasGroup),
      apparitionDelay(other.apparitionDelay),
      disparitionDelay(other.disparitionDelay),
      apparitionDuration(other.apparitionDuration),
      linkedInputContexts(other.linkedInputContexts),
      reactionInheritanceSuffice(other.reactionInheritanceSuffice),
      alwaysActive(other.alwaysActive) {}

InputContextUI::~InputContextUI() {
    // The delayed call captures this object by plain pointer, so it must not outlive it.
    KillTweens();
}

void InputContextUI::Read(Engine::FieldReader& fields) {
    fields.Read("apparitionDelay", apparitionDelay);
    fields.Read("disparitionDelay", disparitionDelay);
    fields.Read("apparitionDuration", apparitionDuration);
    fields.Read("reactionInheritanceSuffice", reactionInheritanceSuffice);
    fields.Read("alwaysActive", alwaysActive);
}

bool InputContextUI::ShouldBeActive() const {
    const InputContext* listening = InputContext::ListeningInputContext();
    if (listening == nullptr) return false;
    const bool linked = std::any_of(linkedInputContexts.begin(), linkedInputContexts.end(),
                                    [listening](const auto& h) { return h.Get() == listening; });
    if (linked) return true;
    if (!reactionInheritanceSuffice) return false;
    // A linked context counts here even when it doesn't listen itself, provided the listener holds
    // a reaction inherited from it. Empty handles are skipped.
    std::vector<InputContext*> contexts;
    contexts.reserve(linkedInputContexts.size());
    for (const auto& h : linkedInputContexts) {
        if (InputContext* c = h.Get()) contexts.push_back(c);
    }
    return InputContext::ActiveContextHasAtLeastOneReactionFrom(contexts);
}

void InputContextUI::AddLinkedInputContexts(InputContext* context) {
    if (context == nullptr) {
        Engine::PlatformLog::Assert("Trying to add a null _inputContext");
        return;
    }
    linkedInputContexts.emplace_back(context);
}

void InputContextUI::Start() {
    // Alpha is set directly so that the group doesn't flash before its first fade. With
    // alwaysActive it stays at 1 and never subscribes, so listening changes don't affect it.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alwaysActive ? 1.0f : 0.0f;
    if (!alwaysActive) {
        listening_ = InputContext::OnListeningInputContextChanged().Subscribe(
            [this] { OnListeningInputContextChangedCb(); });
        RefreshActiveState();
    }
    // Backwards, so that erasing an entry doesn't shift those still to be checked. Each empty link
    // is reported with the object's path.
    for (std::size_t i = linkedInputContexts.size(); i-- > 0;) {
        if (linkedInputContexts[i].Get() != nullptr) continue;
        linkedInputContexts.erase(linkedInputContexts.begin() + static_cast<std::ptrdiff_t>(i));
        Engine::PlatformLog::Assert("Null inputContext found in linkedInputContexts of " +
                                    Tools::TransformExtensions::EFullPathTo(&transform()));
    }
}

void InputContextUI::OnDestroy() {
    KillTweens();
    listening_.Reset();
}

void InputContextUI::KillTweens() {
    toggleSequence_.Kill();
    toggleSequence_ = {};
    showTween_.Kill();
    showTween_ = {};
}

void InputContextUI::OnListeningInputContextChangedCb() {
    RefreshActiveState();
}

void InputContextUI::RefreshActiveState() {
    // A pending delayed call is dropped so that only the latest decision counts: if the group
    // should appear in 0.5 seconds but its context stops listening after 0.2, it never appears. A
    // fade already running goes on until Show or Hide replaces it.
    showTween_.Kill();
    showTween_ = {};
    const bool show = ShouldBeActive();
    const float delay = show ? apparitionDelay : disparitionDelay;
    if (delay > 0.0f) {
        // The delayed call uses the decision made now and doesn't ask ShouldBeActive again; a
        // later change replaces the call instead.
        showTween_ = Engine::Tweens::DelayedCall(
            delay, [this, show] { show ? Show() : Hide(); }, true);
    } else if (show) {
        Show();
    } else {
        Hide();
    }
}

void InputContextUI::Show() {
    // Ends a fade-out in progress, whose completion would otherwise deactivate the object just
    // shown.
    toggleSequence_.Kill();
    toggleSequence_ = {};
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group != nullptr && apparitionDuration > 0.0f) {
        // The fade holds a handle rather than the pointer, so it does nothing if the canvas group
        // goes away midway. It starts from the current alpha, so reversing a half-finished fade
        // causes no jump.
        const Engine::ObjectHandle<Engine::CanvasGroup> target(group);
        toggleSequence_ = Engine::Tweens::Sequence();
        toggleSequence_.Insert(
            0.0f,
            Engine::Tweens::To([target] { return target.Get() != nullptr ? target.Get()->alpha : 1.0f; },
                               [target](float a) {
                                   if (Engine::CanvasGroup* g = target.Get()) g->alpha = a;
                               },
                               1.0f, apparitionDuration));
        toggleSequence_.SetUpdate(true);
    } else if (group != nullptr) {
        group->alpha = 1.0f;
    }
}

void InputContextUI::Hide() {
    toggleSequence_.Kill();
    toggleSequence_ = {};
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group != nullptr && apparitionDuration > 0.0f) {
        const Engine::ObjectHandle<Engine::CanvasGroup> target(group);
        toggleSequence_ = Engine::Tweens::Sequence();
        toggleSequence_.Insert(
            0.0f,
            Engine::Tweens::To([target] { return target.Get() != nullptr ? target.Get()->alpha : 0.0f; },
                               [target](float a) {
                                   if (Engine::CanvasGroup* g = target.Get()) g->alpha = a;
                               },
                               0.0f, apparitionDuration));
        const Engine::ObjectHandle<InputContextUI> self(this);
        // The object is deactivated only once the fade has finished, or the fade would not be
        // seen. The handle covers the component being gone by then.
        toggleSequence_.SetUpdate(true).OnComplete([self] {
            if (InputContextUI* ui = self.Get(); ui != nullptr && ui->gameObject().ActiveSelf())
                ui->gameObject().SetActive(false);
        });
        return;
    }
    // Without a canvas group or a positive duration there is nothing to fade, so the object goes
    // off at once.
    if (group != nullptr) group->alpha = 0.0f;
    gameObject().SetActive(false);
}

}  // namespace Velmora::UI
