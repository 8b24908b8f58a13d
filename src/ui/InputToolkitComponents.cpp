#include "ui/InputToolkitComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/AdvancedStandaloneInputModule.h"
#include "ui/InputContext.h"
#include "ui/InputReceiver.h"
#include "ui/LocalSwipeReceiver.h"
#include "ui/SwipeListener.h"
#include "ui/UINavigationGroup.h"
#include "ui/VirtualCursor.h"

namespace Velmora::UI {

void RegisterInputToolkitComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<InputContext>("InputContext");
    ComponentRegistry::Register<AdvancedStandaloneInputModule>("AdvancedStandaloneInputModule");
    ComponentRegistry::Register<InputReceiver>("InputReceiver");
    ComponentRegistry::Register<SwipeListener>("SwipeListener");
    ComponentRegistry::Register<LocalSwipeReceiver>("LocalSwipeReceiver");
    ComponentRegistry::Register<Tools::VirtualCursor>("VirtualCursor");
    ComponentRegistry::Register<UINavigationGroup>("UINavigationGroup");
}

}  // namespace Velmora::UI
