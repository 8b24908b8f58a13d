/*
 * Ties the input toolkit's component types to the text names they are registered under. A single
 * call registers them all in the engine's component registry, and has to come before anything
 * looks them up by name.
 */
#include "ui/InputToolkitComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/AdvancedStandaloneInputModule.h"
#include "ui/FirstExpeditionInputContextUI.h"
#include "ui/InputContext.h"
#include "ui/InputContextUI.h"
#include "ui/InputImage.h"
#include "ui/InputReceiver.h"
#include "ui/LocalSwipeReceiver.h"
#include "ui/MouseFeedback.h"
#include "ui/SelectableListenerUI.h"
#include "ui/ShowControlOnSelect.h"
#include "ui/ShowUpon.h"
#include "ui/SwipeListener.h"
#include "ui/UINavSelector.h"
#include "ui/UINavigationGroup.h"
#include "ui/VirtualCursor.h"
#include "ui/VirtualCursorEventTarget.h"

namespace Velmora::UI {

void RegisterInputToolkitComponents() {
    using Engine::ComponentRegistry;
    // Name and type are paired by this call alone: the compiler does not check that the text
    // matches the class, and a class missing from this list is not registered here.
    ComponentRegistry::Register<InputContext>("InputContext");
    ComponentRegistry::Register<AdvancedStandaloneInputModule>("AdvancedStandaloneInputModule");
    ComponentRegistry::Register<InputReceiver>("InputReceiver");
    ComponentRegistry::Register<SwipeListener>("SwipeListener");
    // Registered separately although it derives from SwipeListener, so each of the two can be
    // asked for by its own name.
    ComponentRegistry::Register<LocalSwipeReceiver>("LocalSwipeReceiver");
    // The two virtual cursor types come from the Tools namespace, which their registered names
    // leave out.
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
