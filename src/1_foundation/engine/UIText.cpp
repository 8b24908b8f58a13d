/*
 * Keeps a string and its settings as a rasterised picture and draws it as one tinted quad. Changes
 * only raise a dirty flag; the work waits until PopulateMesh calls Refresh, which compares the
 * rect and pixel scale with those of the last picture and asks RenderOrReuse for another when
 * something differs. MainTexture hands out whatever the last Refresh left, so it has to be read
 * after PopulateMesh.
 */
#include "1_foundation/engine/UIText.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/TextAlignmentNames.h"
#include "1_foundation/engine/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Velmora::Engine {

namespace {

// The pixels of recent pictures one text keeps beyond the one it shows (about 32 small labels).
constexpr std::size_t RECENT_RENDER_BYTES = 128 * 1024;

// The reuse of kept pictures rests on this list: a setting that affects the picture but is not
// compared here would bring back an outdated one.
bool SameSettings(const TextSettings& _a, const TextSettings& _b) {
    return _a.font == _b.font && _a.size == _b.size && _a.color == _b.color && _a.alignment == _b.alignment &&
           _a.width == _b.width && _a.height == _b.height && _a.wrap == _b.wrap &&
           _a.overflow == _b.overflow && _a.lineSpacing == _b.lineSpacing && _a.autoSize == _b.autoSize &&
           _a.autoSizeMin == _b.autoSizeMin && _a.autoSizeMax == _b.autoSizeMax && _a.bold == _b.bold &&
           _a.italic == _b.italic && _a.upperCase == _b.upperCase && _a.iconFolder == _b.iconFolder &&
           _a.pixelScale == _b.pixelScale;
}

std::size_t Bytes(const std::shared_ptr<const Image>& _image) {
    return _image != nullptr ? _image->rgba.size() : 0;
}

}  // namespace

void UIText::SetText(std::string_view text) {
    // Setting the same text again costs only this comparison, so callers may do it every frame.
    if (text == text_) return;
    text_.assign(text);
    dirty_ = true;
}

TextSettings& UIText::EditSettings() {
    // The flag is raised when the reference is handed out, not when it is written through, so
    // edits belong before the next draw and the reference should not be kept for later ones.
    dirty_ = true;
    return settings_;
}

void UIText::Refresh(const Rect& rect) {
    float scale = PixelScale();
    // A scale that is not finite or not positive becomes 1, and others are held to the range, so
    // 50 becomes 32. This bounds the picture's size and keeps PopulateMesh from dividing by zero.
    scale = std::isfinite(scale) && scale > 0.0f ? std::clamp(scale, 1.0f / 32.0f, 32.0f) : 1.0f;
    // Rounding noise in the canvas's placement does not rasterise the text again.
    const bool sameScale = std::fabs(scale - renderedScale_) <= 1e-3f * renderedScale_;
    if (!dirty_ && renderedSize_.x == rect.width && renderedSize_.y == rect.height && sameScale) return;
    dirty_ = false;
    // Recorded before the empty-text exit, so an empty text also takes the early return on later
    // frames.
    renderedSize_ = {rect.width, rect.height};
    renderedScale_ = scale;
    if (text_.empty()) {
        image_.reset();
        return;
    }
    renderSettings_ = settings_;
    // A negative size, or one that is not a number, is laid out as 0.
    renderSettings_.width = rect.width > 0.0f ? rect.width : 0.0f;
    renderSettings_.height = rect.height > 0.0f ? rect.height : 0.0f;
    renderSettings_.pixelScale = scale;
    image_ = RenderOrReuse();
}

std::shared_ptr<const Image> UIText::RenderOrReuse() {
    // Advances once per lookup, hit or miss, so a smaller `lastUse` means a picture unused for
    // longer.
    ++useClock_;
    for (RecentRender& recent : recent_) {
        if (recent.text == text_ && SameSettings(recent.settings, renderSettings_)) {
            recent.lastUse = useClock_;
            return recent.image;
        }
    }
    auto image = std::make_shared<const Image>(TextEngine::Render(text_, renderSettings_));
    ++renders_;
    // Within the budget the new picture joins the kept ones; beyond it the least recently used
    // go, and the new one takes the place (and the string storage) of one of them.
    std::size_t kept = 0;
    for (const RecentRender& recent : recent_) kept += Bytes(recent.image);
    // With 120,000 bytes kept and a new picture of 20,000, dropping an oldest one of 15,000 leaves
    // 105,000; the sum of 125,000 fits in 131,072, so that entry is overwritten. Otherwise it is
    // erased and the next oldest is tried. The last entry left is overwritten whatever the new
    // size.
    while (!recent_.empty() && kept + Bytes(image) > RECENT_RENDER_BYTES) {
        auto oldest = std::min_element(
            recent_.begin(), recent_.end(),
            [](const RecentRender& _a, const RecentRender& _b) { return _a.lastUse < _b.lastUse; });
        kept -= Bytes(oldest->image);
        if (kept + Bytes(image) <= RECENT_RENDER_BYTES || recent_.size() == 1) {
            oldest->text.assign(text_);
            oldest->settings = renderSettings_;
            oldest->image = image;
            oldest->lastUse = useClock_;
            return image;
        }
        recent_.erase(oldest);
    }
    // Reached only when nothing had to go, since the loop above leaves through its own return once
    // it starts.
    if (Bytes(image) <= RECENT_RENDER_BYTES)
        recent_.push_back(RecentRender{text_, renderSettings_, image, useClock_});
    return image;
}

void UIText::PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) {
    Refresh(rect);
    if (image_ == nullptr || image_->Empty()) return;
    // The picture holds `scale` pixels for each unit of the rect.
    const float w = static_cast<float>(image_->width) / renderedScale_;
    const float h = static_cast<float>(image_->height) / renderedScale_;
    const Vector2 place = TextAlignmentNames::PointInBox(settings_.alignment);
    // Places the picture by a share of the free space: a width of 40 in a rect of 100 with a share
    // of 0.5 starts 30 units in. A picture wider than the rect makes the space negative and sticks
    // out by the same shares.
    const float x = rect.x + (rect.width - w) * place.x;
    const float y = rect.y + (rect.height - h) * place.y;
    AddQuad(out, {x, y, w, h}, {0.0f, 0.0f, 1.0f, 1.0f}, tint);
}

void UIText::Read(FieldReader& fields) {
    Graphic::Read(fields);
    std::string text;
    if (fields.Read("text", text)) SetText(text);
    fields.Read("font", settings_.font);
    fields.Read("fontSize", settings_.size);
    fields.Read("autoSize", settings_.autoSize);
    fields.Read("fontSizeMin", settings_.autoSizeMin);
    fields.Read("fontSizeMax", settings_.autoSizeMax);
    fields.Read("wrap", settings_.wrap);
    fields.Read("bold", settings_.bold);
    std::string alignment;
    if (fields.Read("alignment", alignment)) {
        if (const auto parsed = TextAlignmentNames::ParseAlignment(alignment)) {
            settings_.alignment = *parsed;
        } else {
            fields.Report("unknown alignment \"" + alignment + "\"; left TopLeft");
        }
    }
    // The fields above are written straight into `settings_`, past EditSettings, so the flag is
    // raised by hand.
    dirty_ = true;
}

}  // namespace Velmora::Engine
