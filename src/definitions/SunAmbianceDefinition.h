#pragma once

#include "definitions/StellarObjectAmbianceDefinition.h"

#include <string_view>

namespace Velmora::Space {

// The look of a sun; suns tagged "with-folder" can be entered through the folder.
class SunAmbianceDefinition : public StellarObjectAmbianceDefinition {
public:
    static constexpr std::string_view FOLDER_TAG = "with-folder";

    std::string_view ClassName() const override { return "SunAmbianceDefinition"; }
};

}  // namespace Velmora::Space
