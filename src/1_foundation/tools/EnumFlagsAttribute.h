#pragma once

namespace Velmora::Tools {

// A field marker for the content editor: shows an enumeration field as a set of flags. It changes
// nothing in the game.
struct EnumFlagsAttribute {};

}  // namespace Velmora::Tools
