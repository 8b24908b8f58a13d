#pragma once

namespace Velmora::Dialogs {

// Names the dialog screens' components for scene layouts.
class EventsViewComponents {
public:
    static void Register();
};

}  // namespace Velmora::Dialogs
