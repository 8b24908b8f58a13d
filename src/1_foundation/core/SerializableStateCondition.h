#pragma once

namespace Velmora::Core {

// How far the reading of a save document got: Unknown until the reader is reset, Empty after a
// reset, Failed once an error was logged, Complete when the reader finished without one.
enum class SerializableStateCondition { Unknown = 0, Empty = 1, Failed = 2, Complete = 3 };

}  // namespace Velmora::Core
