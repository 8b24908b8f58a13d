/*
 * Answers the bug-report interface on the local disk. `CreateReport` and `TakeScreenshot` call
 * back before they return, whereas `Send` writes the report at once through `WriteReport` and
 * hands its result over in a later call. Filling the report with game data is passed on to
 * `UserReportVelxSpecifics`, which in turn asks the registered service for its screenshot.
 * `Register` therefore has to run before that exchange can reach this object, and the destructor
 * undoes it.
 */
#include "4_game/diagnostics/LocalBugReportService.h"

#include "4_game/diagnostics/UserReportVelxSpecifics.h"

#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/PngFile.h"
#include "2_rules/save/ISerializationErrorHandlerExtensions.h"

#include <string>
#include <utility>

namespace Velmora::Platform {

namespace {

constexpr std::string_view kLogContext = "BugReport";

// An array of name and value objects keeps the order and lets a name appear twice, which an object
// keyed by name would not. An empty input still gives an empty array, not null.
Engine::Json NamedValues(const std::vector<std::pair<std::string, std::string>>& _values) {
    Engine::Json list = Engine::Json::array();
    for (const auto& [name, value] : _values) list.push_back({{"name", name}, {"value", value}});
    return list;
}

// Where an attachment goes inside the report's folder: its name when that is a plain relative path
// of plain parts, else its file name's last part; none when neither is usable.
std::optional<std::filesystem::path> AttachmentPath(const BugReportAttachment& _attachment) {
    auto usable = [](const std::filesystem::path& _path) {
        // Joining the report's folder with an absolute path, or with one on another drive such as
        // "D:x", would yield that path alone and lose the folder.
        if (_path.empty() || _path.is_absolute() || _path.has_root_name()) return false;
        for (const std::filesystem::path& part : _path) {
            const std::string text = part.string();
            // An empty part comes from a trailing slash, and ".." would climb out of the folder.
            // The record's own file name is refused because the record is written last, to that
            // same path. An attachment named "report.json" with the file name "notes.txt" thus
            // goes to "notes.txt".
            if (text.empty() || text == "." || text == ".." ||
                text == std::string(LocalBugReportService::REPORT_FILE))
                return false;
        }
        return true;
    };
    const std::filesystem::path byName(_attachment.name);
    if (usable(byName)) return byName;
    const std::filesystem::path byFile = std::filesystem::path(_attachment.fileName).filename();
    if (usable(byFile)) return byFile;
    return std::nullopt;
}

}  // namespace

LocalBugReportService::~LocalBugReportService() {
    // Answers still waiting are dropped, so their callbacks don't run once the service is gone.
    for (Engine::TweenHandle& answer : pendingAnswers) answer.Kill();
    Unregister();
}

void LocalBugReportService::Register() {
    ISerializationErrorHandlerExtensions::SetBugReportService(this);
    UserReportVelxSpecifics::SetService(this);
    registered = true;
}

void LocalBugReportService::Unregister() {
    // The flag makes a second call harmless and keeps a service that was never registered from
    // clearing the place of another.
    if (!registered) return;
    registered = false;
    ISerializationErrorHandlerExtensions::SetBugReportService(nullptr);
    // Another service may have been set here since, and it stays.
    if (UserReportVelxSpecifics::Service() == this) UserReportVelxSpecifics::SetService(nullptr);
}

void LocalBugReportService::CreateReport(std::function<void(std::shared_ptr<BugReport>)> _onCreated) {
    // The callback gets the sole owning pointer. Unless it keeps a copy, the report is destroyed
    // when the callback returns.
    if (_onCreated) _onCreated(std::make_shared<BugReport>());
}

void LocalBugReportService::TakeScreenshot(int _maxWidth, int _maxHeight,
                                           std::function<void(Engine::Image)> _onTaken) {
    if (!_onTaken) return;
    // Without a picture the answer is an empty one, so that a report waiting for its screenshot
    // still goes out (and input, held off while it is in progress, comes back).
    std::optional<Engine::Image> frame = frameSource ? frameSource() : std::nullopt;
    if (!frame || frame->Empty()) {
        _onTaken(Engine::Image());
        return;
    }
    _onTaken(FitInside(*frame, _maxWidth, _maxHeight));
}

// The report is written even without a callback. As this happens before the return, the caller
// need not keep the report alive until the answer, which carries only the stored result.
void LocalBugReportService::Send(const BugReport& _report, std::function<void(bool)> _onSent) {
    const bool written = WriteReport(_report).has_value();
    if (!_onSent) return;
    // Handles of answers already given are dropped here, so the list doesn't grow with each
    // report.
    std::erase_if(pendingAnswers, [](const Engine::TweenHandle& _answer) { return !_answer.IsActive(); });
    pendingAnswers.push_back(Engine::Tweens::DelayedCall(
        0.0f, [onSent = std::move(_onSent), written] { onSent(written); }, true));
}

void LocalBugReportService::AdaptUserReport(const std::shared_ptr<BugReport>& _report) {
    // There is no continuation, so the report is only filled, not sent, and the result of the
    // preparation is not passed on.
    UserReportVelxSpecifics::AdaptUserReport(_report, nullptr);
}

void LocalBugReportService::BugReportClosed() {
    UserReportVelxSpecifics::BugReportClosed();
}

std::optional<std::filesystem::path> LocalBugReportService::WriteReport(const BugReport& _report) {
    const std::filesystem::path root = Engine::DataDirectories::PersistentDataPath() / FOLDER;
    // The time is written with "-" where ":" is usual, since Windows allows no ":" in file names.
    const std::string stamp = Engine::DateTime::UtcNow().Format("yyyy-MM-ddTHH-mm-ssZ");
    // Two reports in one second get folders of their own.
    std::filesystem::path folder = root / stamp;
    // The count starts at 2: if the plain stamp is taken, the next folders tried end in "-2", then
    // "-3", until one is free.
    for (int n = 2; Engine::Files::Exists(folder); ++n) folder = root / (stamp + "-" + std::to_string(n));
    std::string error;
    // Each failing step leaves through here with the cause logged. What was written before it
    // stays on disk.
    auto fail = [&](const std::string& _why) -> std::optional<std::filesystem::path> {
        Engine::PlatformLog::Write(Engine::LogType::Error, "Bug report not written: " + _why, kLogContext);
        return std::nullopt;
    };
    if (!Engine::Files::CreateDirectories(folder, &error)) return fail(error);

    Engine::Json record = Engine::Json::object();
    record["summary"] = _report.summary;
    record["fields"] = NamedValues(_report.fields);
    record["dimensions"] = NamedValues(_report.dimensions);
    Engine::Json attachments = Engine::Json::array();
    for (const BugReportAttachment& attachment : _report.attachments) {
        const std::optional<std::filesystem::path> relative = AttachmentPath(attachment);
        if (!relative) {
            Engine::PlatformLog::Write(
                Engine::LogType::Warning,
                "Bug report attachment with no usable name left out: " + attachment.name, kLogContext);
            continue;
        }
        const std::filesystem::path file = folder / *relative;
        // A name such as "backup/run" needs its subfolder made first.
        if (!Engine::Files::CreateDirectories(file.parent_path(), &error)) return fail(error);
        if (!Engine::Files::WriteAllBytes(file, attachment.data, &error)) return fail(error);
        // "file" records where the bytes really went, with "/" on each platform. It differs from
        // "name" when the file name had to stand in.
        attachments.push_back({{"name", attachment.name},
                               {"fileName", attachment.fileName},
                               {"contentType", attachment.contentType},
                               {"file", relative->generic_string()}});
    }
    record["attachments"] = std::move(attachments);
    Engine::Json screenshots = Engine::Json::array();
    for (std::size_t i = 0; i < _report.screenshots.size(); ++i) {
        const std::string name = "screenshot-" + std::to_string(i + 1) + ".png";
        if (!Engine::PngFile::Write(_report.screenshots[i], folder / name, error)) return fail(error);
        screenshots.push_back(name);
    }
    record["screenshots"] = std::move(screenshots);
    // The record comes after the files it lists, so a failure among those leaves a folder without
    // a record.
    if (!Engine::Files::WriteAllText(folder / REPORT_FILE, record.dump(2) + "\n", &error)) return fail(error);
    Engine::PlatformLog::Write(Engine::LogType::Log, "Bug report kept in " + folder.string(), kLogContext);
    return folder;
}

Engine::Image LocalBugReportService::FitInside(const Engine::Image& _image, int _maxWidth, int _maxHeight) {
    if (_image.width <= _maxWidth && _image.height <= _maxHeight) return _image;
    // The smaller ratio rules, so both sides fit and the shape is kept. A 1600 × 800 picture in
    // 400 × 400 has the ratios 0.25 and 0.5; 0.25 gives 400 × 200.
    const double scale = std::min(static_cast<double>(_maxWidth) / _image.width,
                                  static_cast<double>(_maxHeight) / _image.height);
    // The cast rounds down, so a very thin picture could lose a side entirely: 1000 × 1 at scale
    // 0.1 would have height 0 without the lower bound of 1.
    const int width = std::max(1, static_cast<int>(_image.width * scale));
    const int height = std::max(1, static_cast<int>(_image.height * scale));
    Engine::Image fitted(width, height);
    for (int y = 0; y < height; ++y) {
        // Dividing by the scale leads back to the source row: at 0.25, row 199 reads row 796. The
        // upper bound keeps a rounding error, or a side raised to 1, from reading past the last
        // row; the columns work alike.
        const int sy = std::min(_image.height - 1, static_cast<int>(y / scale));
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(_image.width - 1, static_cast<int>(x / scale));
            const std::uint8_t* from = _image.Pixel(sx, sy);
            std::uint8_t* to = fitted.Pixel(x, y);
            for (int c = 0; c < 4; ++c) to[c] = from[c];
        }
    }
    return fitted;
}

}  // namespace Velmora::Platform
