#pragma once

namespace Velmora::Navigation {

// The pages of the map's caption panel; LastDontUse counts them and is never shown.
enum class CaptionAndAlertInfoType { alert = 0, caption = 1, LastDontUse = 2 };

}  // namespace Velmora::Navigation
