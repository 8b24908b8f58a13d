#pragma once

#include <string>

namespace Velmora {

class IBattleshipProp;

// An entry of a list of item buttons: the unit it stands for, its icon reference, its label and
// two lines of detail. Shop entries and forge entries answer it; list views show it.
class IListItem {
public:
    virtual ~IListItem() = default;

    // The unit the entry stands for, or null.
    virtual const IBattleshipProp* Item() const = 0;
    // The id of the entry's icon sprite or of the template holding it; empty for none.
    virtual std::string Icon() const = 0;
    virtual std::string Label() const = 0;
    virtual std::string Info() const = 0;
    virtual std::string SubInfo() const = 0;
};

}  // namespace Velmora
