/*
 * Keeps a bar's background in step with its active children: Start finds the graphic and applies
 * the first state, then Update recounts the children and touches the graphic only when the answer
 * flips.
 */
#include "7_shell/commandcenter/CommandBarUI.h"

#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"

namespace Velmora::CommandCenter {

void CommandBarUI::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("backgroundImage", backgroundImage);
    _fields.Read("maxActiveChildrend", maxActiveChildrend);
}

bool CommandBarUI::NoActiveChild() const {
    int active = 0;
    const Engine::GameObject& bar = gameObject();
    for (std::size_t i = 0; i < bar.ChildCount(); ++i) {
        // With a limit of 0 the first active child already ends the count; with a limit of 2 the
        // third one does.
        if (!bar.GetChild(i)->ActiveSelf()) continue;
        if (++active > maxActiveChildrend) return false;
    }
    return true;
}

void CommandBarUI::Hide(bool _shouldHide) {
    Engine::Graphic* graphic = background.Get();
    if (graphic == nullptr) return;
    graphic->color.a = _shouldHide ? 0.0f : 1.0f;
}

void CommandBarUI::Start() {
    if (Engine::GameObject* holder = Engine::FindByChildPath(gameObject(), backgroundImage)) {
        background = holder->GetComponent<Engine::Graphic>();
    }
    // Stored as Update's reference, so the first Update does nothing unless a child has changed
    // since.
    previousNoActiveChild = NoActiveChild();
    Hide(previousNoActiveChild);
}

void CommandBarUI::Update() {
    const bool noActiveChild = NoActiveChild();
    if (noActiveChild == previousNoActiveChild) return;
    Hide(noActiveChild);
    previousNoActiveChild = noActiveChild;
}

}  // namespace Velmora::CommandCenter
