#pragma once

#include <span>
#include <string>

namespace Velmora::Tools::Audio {

// A data asset that owns sounds (squadron and battleship weapon definitions): its asset path and
// the moments it has sounds for, the first of which stands in for a moment it lacks.
class IWwiseEventHolder {
public:
    virtual ~IWwiseEventHolder() = default;

    virtual const std::string& AssetPath() const = 0;
    virtual std::span<const std::string> WwiseContexts() const = 0;
    // The holder's asset-path override flag; the links do not read it.
    virtual bool AssetOverride() const = 0;
};

}  // namespace Velmora::Tools::Audio
