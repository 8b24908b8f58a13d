#pragma once

#include "1_foundation/definitions/JsonColor.h"
#include "1_foundation/definitions/StellarObjectAmbianceDefinition.h"

#include <string_view>

namespace Velmora::Space {

// The look of a sun; suns tagged "with-folder" can be entered through the folder. Its halo
// colours the space camera's fog and the bridge's lights, its rim colour is the sun light's.
class SunAmbianceDefinition : public StellarObjectAmbianceDefinition {
public:
    static constexpr std::string_view FOLDER_TAG = "with-folder";

    std::string_view ClassName() const override { return "SunAmbianceDefinition"; }

    // The halo colour, alpha ignored (opaque).
    Engine::Color SunHaloColor() const {
        return {sunHaloColor.value.r, sunHaloColor.value.g, sunHaloColor.value.b, 1.0f};
    }
    Engine::Color TintedWhiteSunHaloColor() const { return tintedWhiteSunHaloColor.value; }
    Engine::Color SunFlareColor() const { return sunFlareColor.value; }
    Engine::Color SunRimColor() const { return sunRimColor.value; }

    template <class V>
    void Visit(V& _v) {
        StellarObjectAmbianceDefinition::Visit(_v);
        _v("sunHaloColor", sunHaloColor);
        _v("tintedWhiteSunHaloColor", tintedWhiteSunHaloColor);
        _v("sunFlareColor", sunFlareColor);
        _v("sunRimColor", sunRimColor);
    }

private:
    JsonColor sunHaloColor;
    JsonColor tintedWhiteSunHaloColor;
    JsonColor sunFlareColor;
    JsonColor sunRimColor;
};

}  // namespace Velmora::Space
