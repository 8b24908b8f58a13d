#pragma once

namespace Velmora::UI {

// Names the panels, widgets and screen helpers of the UI toolkit for scene layouts.
void RegisterUIToolkitComponents();

}  // namespace Velmora::UI
