#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "2_rules/playerstatus/ISelectable.h"

#include <memory>

namespace Velmora::Fight {

// A selection kept across frames: a view (a scene component) is watched through its handle, a
// model (unit, deployable) through a weak reference; either reads null once it is gone.
class SelectableRef {
public:
    SelectableRef() = default;
    explicit SelectableRef(ISelectable* _selectable);

    ISelectable* Get() const;
    // The model behind a model selection, for handing it to orders; null for views.
    std::shared_ptr<void> Model() const { return model.lock(); }

private:
    ISelectable* selectable = nullptr;
    std::weak_ptr<void> model;
    Engine::ObjectHandle<Engine::Component> view;
    bool isView = false;
};

}  // namespace Velmora::Fight
