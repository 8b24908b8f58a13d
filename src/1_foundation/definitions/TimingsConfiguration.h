/*
 * Holds two waiting times and two fade lengths, which Visit exposes by key and the getters hand
 * out.
 */
#pragma once

namespace Velmora {

// Default delays and fade durations of the interface, in seconds.
class TimingsConfiguration {
public:
    float TooltipDelay() const { return tooltipDelay; }
    float ButtonHoldDelayForContinuousUsage() const { return buttonHoldDelayForContinuousUsage; }
    float FadeInDefault() const { return fadeInDefault; }
    float FadeOutDefault() const { return fadeOutDefault; }

    // The info and hover getters have no values of their own: showing follows fadeInDefault and
    // hiding follows fadeOutDefault, so tuning either one changes them together.
    float ShowingInfo() const { return fadeInDefault; }
    float HoverInfoShow() const { return fadeInDefault; }
    float HidingInfo() const { return fadeOutDefault; }
    float HoverInfoHide() const { return fadeOutDefault; }

    template <class V>
    void Visit(V& _v) {
        // Keys are separate text, so renaming a field does not rename its key.
        _v("tooltipDelay", tooltipDelay);
        _v("buttonHoldDelayForContinuousUsage", buttonHoldDelayForContinuousUsage);
        _v("fadeInDefault", fadeInDefault);
        _v("fadeOutDefault", fadeOutDefault);
    }

private:
    float tooltipDelay = 0.5f;
    float buttonHoldDelayForContinuousUsage = 0.5f;
    float fadeInDefault = 0.15f;
    float fadeOutDefault = 0.25f;
};

}  // namespace Velmora
