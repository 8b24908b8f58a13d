#pragma once

#include "2_rules/save/IBugReportService.h"

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/Tweens.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Platform {

// The desktop's bug-report service: nothing is uploaded. Each report sent becomes a folder
// "bugreports/<UTC date-time>/" of the data directory holding "report.json" (summary, fields and
// dimensions), each attachment under its name (a backup keeps its "<folder>/<file>" name, so no
// two attachments share a file) and the screenshots as "screenshot-<n>.png"; it is reported sent
// on the next frame. Screenshots come from the frame source the program gives; without one (a
// headless game) the answer is an empty picture, which the report leaves out.
class LocalBugReportService : public IBugReportService {
public:
    // The last frame drawn, none when there is no picture.
    using FrameSource = std::function<std::optional<Engine::Image>()>;

    static constexpr const char* FOLDER = "bugreports";
    static constexpr const char* REPORT_FILE = "report.json";

    LocalBugReportService() = default;
    LocalBugReportService(const LocalBugReportService&) = delete;
    LocalBugReportService& operator=(const LocalBugReportService&) = delete;
    ~LocalBugReportService() override;

    // Registers this service with the save-error handling and the report extras; `Unregister`
    // (or destruction) takes it back.
    void Register();
    void Unregister();
    void SetFrameSource(FrameSource _source) { frameSource = std::move(_source); }

    void CreateReport(std::function<void(std::shared_ptr<BugReport>)> _onCreated) override;
    void TakeScreenshot(int _maxWidth, int _maxHeight, std::function<void(Engine::Image)> _onTaken) override;
    void Send(const BugReport& _report, std::function<void(bool)> _onSent) override;
    void AdaptUserReport(const std::shared_ptr<BugReport>& _report) override;
    void BugReportClosed() override;

    // Writes the report's folder; its path, none after a failure (logged).
    static std::optional<std::filesystem::path> WriteReport(const BugReport& _report);
    // The picture shrunk (nearest pixel) to fit `_maxWidth` × `_maxHeight`, as it is when it fits.
    static Engine::Image FitInside(const Engine::Image& _image, int _maxWidth, int _maxHeight);

private:
    FrameSource frameSource;
    std::vector<Engine::TweenHandle> pendingAnswers;
    bool registered = false;
};

}  // namespace Velmora::Platform
