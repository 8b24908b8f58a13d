#pragma once

#include "engine/Component.h"
#include "engine/ObjectHandle.h"
#include "tools/IIdentifierActivationListener.h"

#include <string>

namespace Velmora::Dialogs {

class DialogController;

// A speaker's view of a dialog: the window or bubble where one speaker's lines appear. This is
// the least the scene behaviours need (its key, whether it shows, its controller); the dialog
// screens grow it with texts, bubbles and animations.
class DialogView : public Engine::ComponentOf<DialogView>, public Tools::IIdentifierActivationListener {
public:
    // The speaker key the view serves. Layout field "key".
    std::string key;

    const std::string& Key() const { return key; }
    bool Visible() const { return visible_; }
    void Show() { visible_ = true; }
    // Hides the view; views without an animation hide at once either way.
    void Hide(bool instantly = false) {
        (void)instantly;
        visible_ = false;
    }

    // The controller the view is registered with, or nothing.
    DialogController* Controller() const;
    void SetController(DialogController* controller);

    void Read(Engine::FieldReader& fields) override;

    // A cutscene's identifier switching the view's object on or off: the view joins or leaves
    // the dialog controller above that object.
    void OnIdentifierActivated(Engine::GameObject& _identified) override;
    void OnIdentifierDeactivated(Engine::GameObject& _identified) override;

private:
    bool visible_ = true;
    Engine::ObjectHandle<DialogController> controller_;
};

}  // namespace Velmora::Dialogs
