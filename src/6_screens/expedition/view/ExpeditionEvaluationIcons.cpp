/*
 * Maps three counts to a fixed row of icon kinds and to the state of each kind's holder.
 */
#include "6_screens/expedition/view/ExpeditionEvaluationIcons.h"

namespace Velmora::Expedition {

ExpeditionEvaluationIcons::ExpeditionEvaluationIcons(const ExpeditionEvaluationIcons& _other)
    : ComponentOf(_other),
      itemSpacing(_other.itemSpacing),
      itemSize(_other.itemSize),
      iconCount(_other.iconCount) {}

void ExpeditionEvaluationIcons::SetNumbers(int _ok, int _maybe, int _nope) {
    icons.assign(static_cast<std::size_t>(iconCount < 0 ? 0 : iconCount), IconKind::hidden);
    // With 8 icons and counts 2, 1 and 1, icons 0 and 1 are ok, 2 is maybe, 3 is nope and the rest
    // are hidden. Counts beyond the row are cut off.
    for (int i = 0; i < iconCount; ++i) {
        IconKind& icon = icons[static_cast<std::size_t>(i)];
        if (i >= _ok + _maybe + _nope)
            icon = IconKind::hidden;
        else if (i < _ok)
            icon = IconKind::ok;
        else if (i < _ok + _maybe)
            icon = IconKind::maybe;
        else
            icon = IconKind::nope;
    }
    okHolder = {_ok > 0, _maybe < 1 && _nope < 1};
    maybeHolder = {_maybe > 0, _nope < 1};
    nopeHolder = {_nope > 0, true};
}

}  // namespace Velmora::Expedition
