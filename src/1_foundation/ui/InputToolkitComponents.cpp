/*
 * Fills the component registry with the input toolkit's types in one plain run of calls, with no
 * branches and no state of its own.
 */
#include "1_foundation/ui/InputToolkitComponents.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/ui/AdvancedStandaloneInputModule.h"
#include "1_foundation/ui/FirstExpeditionInputContextUI.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputContextUI.h"
#include "1_foundation/ui/InputImage.h"
#include "1_foundation/ui/InputReceiver.h"
#include "1_foundation/ui/LocalSwipeReceiver.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "1_foundation/ui/SelectableListenerUI.h"
#include "1_foundation/ui/ShowControlOnSelect.h"
#include "1_foundation/ui/ShowUpon.h"
#include "1_foundation/ui/SwipeListener.h"
#include "1_foundation/ui/UINavSelector.h"
#include "1_foundation/ui/UINavigationGroup.h"
#include "1_foundation/ui/VirtualCursor.h"
#include "1_foundation/ui/VirtualCursorEventTarget.h"

namespace Velmora::UI {

// Call this before loading a layout that uses these names, since it is what makes them known.
void RegisterInputToolkitComponents() {
    using Engine::ComponentRegistry;
    // The string is the key that scene data uses, separate from the C++ name: a class can be
    // renamed freely while its string stays, but changing a string breaks the layouts that hold
    // it.
    ComponentRegistry::Register<InputContext>("InputContext");
    ComponentRegistry::Register<AdvancedStandaloneInputModule>("AdvancedStandaloneInputModule");
    ComponentRegistry::Register<InputReceiver>("InputReceiver");
    ComponentRegistry::Register<SwipeListener>("SwipeListener");
    ComponentRegistry::Register<LocalSwipeReceiver>("LocalSwipeReceiver");
    // These two types live in the nested Tools namespace, yet their keys leave it out, so a key
    // has to be unique across namespaces.
    ComponentRegistry::Register<Tools::VirtualCursor>("VirtualCursor");
    ComponentRegistry::Register<Tools::VirtualCursorEventTarget>("VirtualCursorEventTarget");
    ComponentRegistry::Register<MouseFeedback>("MouseFeedback");
    ComponentRegistry::Register<InputContextUI>("InputContextUI");
    ComponentRegistry::Register<FirstExpeditionInputContextUI>("FirstExpeditionInputContextUI");
    ComponentRegistry::Register<UINavigationGroup>("UINavigationGroup");
    ComponentRegistry::Register<UINavSelector>("UINavSelector");
    ComponentRegistry::Register<SelectableListenerUI>("SelectableListenerUI");
    ComponentRegistry::Register<ShowUpon>("ShowUpon");
    ComponentRegistry::Register<ShowControlOnSelect>("ShowControlOnSelect");
    ComponentRegistry::Register<InputImage>("InputImage");
}

}  // namespace Velmora::UI
