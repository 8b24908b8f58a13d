#pragma once

namespace Velmora::Tools {

// A field marker for the content editor: shows a field read-only. It changes nothing in the game.
struct ReadOnlyAttribute {};

}  // namespace Velmora::Tools
