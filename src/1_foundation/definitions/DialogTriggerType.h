#pragma once

#include <string_view>

namespace Velmora::Dialogs {

// What happens when a dialog element ends. Stored in content as its number.
enum class DialogTriggerType {
    Waiting = 0,
    None = 1,
    GoToBookmark = 2,
    WinFail = 3,
    Outcome = 4,
    Custom = 5,
    Fight = 6,
    Seen = 7,
    Dialog = 8,
};

// The type's name ("GoToBookmark"); "Unknown" for a number outside the list.
std::string_view DialogTriggerTypeName(DialogTriggerType _type);

}  // namespace Velmora::Dialogs
