#pragma once

namespace Velmora::Tutorial {

// Names the lessons' and the help recaps' components for scene layouts.
void RegisterTutorialComponents();

}  // namespace Velmora::Tutorial
