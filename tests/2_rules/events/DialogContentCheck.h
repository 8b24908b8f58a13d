#pragma once

#include <string>
#include <vector>

namespace Velmora {
class Configuration;
}

namespace Velmora::Dialogs::TestSupport {

// Checks the shipped dialogs hold together: every localizer has an English dialog with entries;
// every entry has text; an entry that offers choices carries a Waiting end trigger (or the dialog
// would run past its choices); bookmarks that triggers and choices name exist; a choice that goes
// on has exactly one GoToBookmark or WinFail trigger; a choice the dialog comes back to once it is
// taken can be taken again (Lore, Redoable or Back); outcome ids name outcomes, and "@" ids name
// filters. Each problem
// names the file and the place ("definitions/Dialogs.json: story-c1-beacon DIALOG_0#1: ...").
class DialogContentCheck {
public:
    static std::vector<std::string> Run(const Configuration& _configuration);
};

}  // namespace Velmora::Dialogs::TestSupport
