#pragma once

namespace Velmora {

// Connects the UI toolkit to the game's configuration: the named colours of the palette, the
// controls' cursors and the mouse feedback's look (default cursor, ring colours) from the
// colours and cursors configurations, and the floating-feedback templates ("GaugeFeedback",
// "NotificationFeedback") from the template database. Everything is read when it is used, so the
// links can be made before the configuration is loaded.
class UIConfigurationLinks {
public:
    static void Install();
    // Leaves the toolkit on its own fallbacks again (tests, shut-down).
    static void Uninstall();
};

}  // namespace Velmora
