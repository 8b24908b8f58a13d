#pragma once

#include "1_foundation/engine/Component.h"

#include <vector>

namespace Velmora::Expedition {

// A rating drawn as a row of icons: the ok ones, then the maybe ones, then the nope ones, each
// kind in its own boxed holder; the last holder shown closes its box with the end sprite.
class ExpeditionEvaluationIcons : public Engine::ComponentOf<ExpeditionEvaluationIcons> {
public:
    enum class IconKind { ok, maybe, nope, hidden };

    // One holder's state: shown, and closed with the end box (nothing follows it).
    struct Holder {
        bool active = false;
        bool endBox = false;
    };

    int itemSpacing = 4;
    int itemSize = 14;
    // The icons the row can show.
    int iconCount = 8;

    ExpeditionEvaluationIcons() = default;
    ExpeditionEvaluationIcons(const ExpeditionEvaluationIcons& _other);

    void SetNumbers(int _ok, int _maybe, int _nope);

    const std::vector<IconKind>& Icons() const { return icons; }
    const Holder& OkHolder() const { return okHolder; }
    const Holder& MaybeHolder() const { return maybeHolder; }
    const Holder& NopeHolder() const { return nopeHolder; }
    // The holders' horizontal margin: half the spacing, in whole pixels.
    int HolderMargin() const { return itemSpacing / 2; }

private:
    std::vector<IconKind> icons;
    Holder okHolder, maybeHolder, nopeHolder;
};

}  // namespace Velmora::Expedition
