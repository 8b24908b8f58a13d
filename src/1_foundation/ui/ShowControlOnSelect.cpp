/*
 * Switches the game objects of the prompt icon and the hint group on at selection and off at
 * deselection. Either handle may be empty; the other one is still handled.
 */
#include "1_foundation/ui/ShowControlOnSelect.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/ui/InputContextUI.h"
#include "1_foundation/ui/InputImage.h"

namespace Velmora::UI {

namespace {

template <typename T>
void SetShown(const Engine::ObjectHandle<T>& handle, bool shown) {
    T* component = handle.Get();
    // SetActive is called only on a real change, so selecting twice does not activate an object
    // again.
    if (component != nullptr && component->gameObject().ActiveSelf() != shown)
        component->gameObject().SetActive(shown);
}

}  // namespace

void ShowControlOnSelect::OnSelect(Engine::BaseEventData& eventData) {
    (void)eventData;
    SetShown(inputImage, true);
    SetShown(inputContextUI, true);
}

void ShowControlOnSelect::OnDeselect(Engine::BaseEventData& eventData) {
    (void)eventData;
    SetShown(inputImage, false);
    SetShown(inputContextUI, false);
}

}  // namespace Velmora::UI
