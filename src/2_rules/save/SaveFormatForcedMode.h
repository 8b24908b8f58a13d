#pragma once

namespace Velmora {

// How a save file is written: as the build decides (Base64 in release builds, plain JSON in
// development builds), always as Base64, or always as plain JSON.
enum class SaveFormatForcedMode { None = 0, ForceObfuscated = 1, ForceUnobfuscated = 2 };

}  // namespace Velmora
