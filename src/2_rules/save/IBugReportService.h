#pragma once

#include "1_foundation/engine/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmora {

// A file sent with a bug report: `name` is what the report lists, `fileName` the file's own name.
struct BugReportAttachment {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::vector<std::uint8_t> data;
};

// A bug report on its way to the developers: a summary, named fields and dimensions, attached
// files and screenshots (oldest first).
struct BugReport {
    std::string summary;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::pair<std::string, std::string>> dimensions;
    std::vector<BugReportAttachment> attachments;
    std::vector<Engine::Image> screenshots;
};

// The platform's bug-report service. Every answer comes later or at once, on the main thread, or
// never (a report or screenshot that cannot be made is dropped). A report is shared, so that an
// answer that comes later still finds it.
class IBugReportService {
public:
    virtual ~IBugReportService() = default;
    virtual void CreateReport(std::function<void(std::shared_ptr<BugReport>)> _onCreated) = 0;
    // A picture of the screen at most `_maxWidth` × `_maxHeight` pixels; an empty one when the
    // service has no picture to give.
    virtual void TakeScreenshot(int _maxWidth, int _maxHeight,
                                std::function<void(Engine::Image)> _onTaken) = 0;
    // Sends the report; `_onSent` (may be empty) learns whether it went.
    virtual void Send(const BugReport& _report, std::function<void(bool)> _onSent) = 0;
    // Adds the game's extras (player data, log, save files and backups).
    virtual void AdaptUserReport(const std::shared_ptr<BugReport>& _report) = 0;
    // Marks the bug-report screen closed again.
    virtual void BugReportClosed() = 0;
};

}  // namespace Velmora
