/*
 * Links one control to another by editing a copy of its navigation and storing it back; the links
 * in the other directions keep their values.
 */
#include "1_foundation/ui/SelectableExtensions.h"

#include "1_foundation/tools/CardinalDirectionExtensions.h"
#include "1_foundation/ui/UINavExtensions.h"

namespace Velmora::Tools {

void SelectableExtensions::ESetNavigation(Engine::Selectable& _self, CardinalDirection _dir,
                                          Engine::Selectable* _destination, bool _mirror) {
    Engine::Navigation navigation = _self.GetNavigation();
    navigation.mode = Engine::Navigation::Mode::Explicit;
    UI::UINavExtensions::ESet(navigation, _dir, _destination);
    // The call back to this control passes false for the mirror, which stops the recursion after
    // one step.
    if (_mirror && _destination != nullptr)
        ESetNavigation(*_destination, CardinalDirectionExtensions::EGetInverse(_dir), &_self, false);
    _self.SetNavigation(navigation);
}

}  // namespace Velmora::Tools
