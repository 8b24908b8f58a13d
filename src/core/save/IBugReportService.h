#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora {

// A bug report on its way to the developers: a summary and named fields.
struct BugReport {
    std::string summary;
    std::vector<std::pair<std::string, std::string>> fields;
};

// The platform's bug-report service. CreateReport answers later, on the main thread, or never
// (a report that cannot be made is dropped).
class IBugReportService {
public:
    virtual ~IBugReportService() = default;
    virtual void CreateReport(std::function<void(BugReport&)> _onCreated) = 0;
    // Adds the game's extras (player data, log, save files and backups).
    virtual void AdaptUserReport(BugReport& _report) = 0;
    // Sends without progress or completion handling.
    virtual void Send(BugReport& _report) = 0;
    // Marks the bug-report screen closed again.
    virtual void BugReportClosed() = 0;
};

}  // namespace Velmora
