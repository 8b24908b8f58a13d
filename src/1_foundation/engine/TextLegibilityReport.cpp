/*
 * Judges how readable the text in a rendered picture is and turns the result into lines of text or
 * JSON and back. The check compares three helper pictures with the real one: the frame without its
 * texts, each text drawn alone, and whatever is drawn after that text. It lays the source string
 * out again to find where each run sits on screen, then measures contrast inside the strokes. Runs
 * that are too small or contrast too little become findings. Canvas texts are looked up in the
 * live scenes, so those must still match the frame when the check runs.
 */
#include "1_foundation/engine/TextLegibilityReport.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGraphics.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderFrame.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmora::Engine {

// Gives one indented line per finding, and an empty string when there are none. Contrast is
// rounded to two decimals here only, so 4.4961 prints as 4.5 although it failed the limit.
std::string TextLegibilityReport::Describe() const {
    std::ostringstream out;
    for (const TextLegibilityFinding& f : findings) {
        char colours[64];
        std::snprintf(colours, sizeof colours, "#%02X%02X%02X on #%02X%02X%02X", f.textColor[0],
                      f.textColor[1], f.textColor[2], f.backgroundColor[0], f.backgroundColor[1],
                      f.backgroundColor[2]);
        out << "  \"" << f.text << "\" at (" << f.x << ", " << f.y << "): " << f.height << " px (at least "
            << f.minimum << "), contrast " << std::round(f.contrast * 100.0) / 100.0 << ":1 (at least 4.5), "
            << colours << "\n";
    }
    return out.str();
}

// The keys must stay the same as those FromJson reads. Contrast is written unrounded, so a report
// read back keeps the measured value.
Json TextLegibilityReport::ToJson() const {
    Json out = Json::object();
    out["runsChecked"] = runsChecked;
    Json list = Json::array();
    for (const TextLegibilityFinding& f : findings) {
        Json entry = Json::object();
        entry["text"] = f.text;
        entry["height"] = f.height;
        entry["minimum"] = f.minimum;
        entry["contrast"] = f.contrast;
        entry["textColor"] = {f.textColor[0], f.textColor[1], f.textColor[2]};
        entry["backgroundColor"] = {f.backgroundColor[0], f.backgroundColor[1], f.backgroundColor[2]};
        entry["x"] = f.x;
        entry["y"] = f.y;
        list.push_back(std::move(entry));
    }
    out["findings"] = std::move(list);
    return out;
}

// Reads leniently: a root that is not an object gives an empty report, missing keys take defaults,
// and entries that are not objects are dropped while the rest are kept.
TextLegibilityReport TextLegibilityReport::FromJson(const Json& json) {
    TextLegibilityReport report;
    if (!json.is_object()) return report;
    report.runsChecked = json.value("runsChecked", 0);
    const auto found = json.find("findings");
    if (found == json.end() || !found->is_array()) return report;
    for (const Json& entry : *found) {
        if (!entry.is_object()) continue;
        TextLegibilityFinding f;
        f.text = entry.value("text", std::string());
        f.height = entry.value("height", 0.0f);
        f.minimum = entry.value("minimum", 0.0f);
        f.contrast = entry.value("contrast", 0.0);
        // Only an array of exactly three is taken; otherwise the finding keeps the colour it was
        // created with. Integers are clamped to a byte (300 becomes 255), and other values become
        // 0.
        const auto colour = [&entry](const char* key, std::uint8_t(&into)[3]) {
            const auto it = entry.find(key);
            if (it == entry.end() || !it->is_array() || it->size() != 3) return;
            for (std::size_t c = 0; c < 3; ++c)
                into[c] = (*it)[c].is_number_integer()
                              ? static_cast<std::uint8_t>(std::clamp((*it)[c].get<int>(), 0, 255))
                              : 0;
        };
        colour("textColor", f.textColor);
        colour("backgroundColor", f.backgroundColor);
        f.x = entry.value("x", 0);
        f.y = entry.value("y", 0);
        report.findings.push_back(std::move(f));
    }
    return report;
}

namespace {

// The window size at which kSmallTextSize applies unscaled; other windows scale that limit in
// proportion.
constexpr float kReferenceHeight = 720.0f;
constexpr float kReferenceWidth = 1280.0f;
constexpr float kSmallTextSize = 14.0f;
// Describe prints this limit as a literal 4.5, so the two must change together.
constexpr double kContrast = 4.5;
// A text at this alpha or less (of 255) cannot be seen: it is not judged.
constexpr int kVisibleAlpha = 25;

// A drawn text: the string and settings its picture was laid out from.
struct TextSource {
    std::string text;
    // For a canvas text the width and height here are replaced by those of its rect, since that is
    // the box it is laid out in.
    TextSettings settings;
};

// Takes channels from 0 to 1. Alpha is fixed at 1 because callers pass colours that are already
// blended with what lies behind them.
double Contrast(const float a[3], const float b[3]) {
    return Color::ContrastRatio({a[0], a[1], a[2], 1.0f}, {b[0], b[1], b[2], 1.0f});
}

// The pictures of the canvas texts now in the scenes, with what they were made from.
std::unordered_map<const Image*, TextSource> CanvasTexts() {
    // The keys are bare addresses, used only for comparison with the textures of the frame's
    // commands. They own nothing, so the map is meant for one check and not for keeping.
    std::unordered_map<const Image*, TextSource> out;
    std::vector<CanvasGraphic> graphics;
    for (Canvas* canvas : Canvas::AllCanvases()) {
        if (!canvas->IsRootCanvas()) continue;
        CanvasGraphics::Collect(*canvas, nullptr, graphics);
        for (const CanvasGraphic& entry : graphics) {
            auto* text = dynamic_cast<UIText*>(entry.graphic);
            if (text == nullptr || entry.rect == nullptr) continue;
            const std::shared_ptr<const Image> picture = text->MainTexture();
            if (picture == nullptr) continue;
            TextSource source{text->Text(), text->Settings()};
            const Rect rect = entry.rect->GetRect();
            // A rect can have a negative size; the layout gets 0 instead.
            source.settings.width = std::max(0.0f, rect.width);
            source.settings.height = std::max(0.0f, rect.height);
            // The first entry for a picture wins; a later text with the same picture does not
            // replace it.
            out.emplace(picture.get(), std::move(source));
        }
    }
    return out;
}

}  // namespace

// Measures every text run `frame` drew into `image` (the software renderer's output of that frame,
// taken before the scenes change). Texts nothing can be seen of (fully transparent, or covered by
// what was drawn after them) are not judged.
TextLegibilityReport CheckTextLegibility(const RenderFrame& frame, const Image& image) {
    TextLegibilityReport report;
    if (image.Empty()) return report;
    const std::unordered_map<const Image*, TextSource> canvasTexts = CanvasTexts();
    // Tells whether a command draws a text and, if so, fills in its source. A Text command leads
    // to its renderer directly, while an Interface command is recognised only by its picture's
    // address. On false, `out` is left untouched.
    const auto sourceOf = [&](const RenderCommand& command, TextSource& out) {
        if (command.texture == nullptr) return false;
        if (command.kind == RenderKind::Text && command.renderer != nullptr) {
            const auto* text = static_cast<const TextRenderer*>(command.renderer);
            out = TextSource{text->Text(), text->Settings()};
            return true;
        }
        if (command.kind != RenderKind::Interface) return false;
        const auto found = canvasTexts.find(command.texture.get());
        if (found == canvasTexts.end()) return false;
        out = found->second;
        return true;
    };

    // The frame without its texts: the background every text is read against.
    RenderFrame bare = frame;
    for (RenderCommand& command : bare.commands) {
        TextSource ignored;
        // The command is emptied rather than erased, so the views' command ranges still point at
        // the right entries.
        if (sourceOf(command, ignored)) command.vertexCount = 0;
    }
    Image background(image.width, image.height);
    SoftwareRenderBackend::Draw(background, bare);

    // The tighter axis decides: 1920x1080 gives 1.5 and a minimum of 21 px, while 1280x1440 gives
    // 1 and 14 px.
    const float windowScale = std::min(static_cast<float>(image.width) / kReferenceWidth,
                                       static_cast<float>(image.height) / kReferenceHeight);
    const float minimum = kSmallTextSize * windowScale;
    // Vertex y grows upwards and image rows grow downwards, so every change between them goes
    // through this height.
    const float height = static_cast<float>(image.height);

    // What the commands after a text draw, alone on a transparent picture: where it is not clear,
    // something lies over the text (a panel, or a modal's translucent veil, which takes away a dark
    // text's contrast without changing its pixels much). Made once per text that is judged.
    RenderFrame later = frame;
    later.screenClear = {0.0f, 0.0f, 0.0f, 0.0f};
    for (RenderView& view : later.views) {
        // A view that cleared its area or ran post-processing could leave pixels that no later
        // command drew, and these would count as cover over the text.
        view.clear = false;
        view.postProcess = nullptr;
    }
    Image over(image.width, image.height);
    const auto drawnAfter = [&](std::size_t _index) {
        // Counts are taken from `frame` again on each call, since the previous call zeroed some.
        // With index 2 of 5 commands, only 3 and 4 are drawn.
        for (std::size_t i = 0; i < later.commands.size(); ++i)
            later.commands[i].vertexCount = i <= _index ? 0 : frame.commands[i].vertexCount;
        SoftwareRenderBackend::Draw(over, later);
    };

    for (std::size_t commandIndex = 0; commandIndex < frame.commands.size(); ++commandIndex) {
        const RenderCommand& command = frame.commands[commandIndex];
        TextSource source;
        if (!sourceOf(command, source) || command.vertexCount < 3) continue;
        // Keeps the range inside the vertex array, even if the command claims more than there are.
        const std::uint32_t end = std::min<std::uint32_t>(command.firstVertex + command.vertexCount,
                                                          static_cast<std::uint32_t>(frame.vertices.size()));
        if (command.firstVertex >= end) continue;
        // The picture's place on screen (text is drawn upright: the box of its corners).
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        // The quad may show only part of its picture, so the texture range is needed to map layout
        // positions to the screen.
        float minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
        for (std::uint32_t i = command.firstVertex; i < end; ++i) {
            const RenderVertex& v = frame.vertices[i];
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
            minU = std::min(minU, v.uv.x);
            maxU = std::max(maxU, v.uv.x);
            minV = std::min(minV, v.uv.y);
            maxV = std::max(maxV, v.uv.y);
        }
        // Also protects the divisions by the texture range further down.
        if (maxX - minX < 1.0f || maxY - minY < 1.0f || maxU - minU <= 0.0f || maxV - minV <= 0.0f) continue;
        // The text drawn alone, on a transparent picture of its box's size.
        const int left = std::clamp(static_cast<int>(std::floor(minX)), 0, image.width);
        const int right = std::clamp(static_cast<int>(std::ceil(maxX)), 0, image.width);
        // The highest y becomes the first row: in a 720 px high image, maxY 700 gives top 20.
        const int top = std::clamp(static_cast<int>(std::floor(height - maxY)), 0, image.height);
        const int bottom = std::clamp(static_cast<int>(std::ceil(height - minY)), 0, image.height);
        // Nothing of the text is inside the image.
        if (left >= right || top >= bottom) continue;
        RenderFrame alone;
        alone.width = right - left;
        alone.height = bottom - top;
        alone.screenClear = {0.0f, 0.0f, 0.0f, 0.0f};
        for (std::uint32_t i = command.firstVertex; i < end; ++i) {
            RenderVertex v = frame.vertices[i];
            v.position.x -= static_cast<float>(left);
            // Moves the box's bottom edge to y 0: with height 720 and bottom 50, a vertex at y 680
            // lands at 10.
            v.position.y -= height - static_cast<float>(bottom);
            alone.vertices.push_back(v);
        }
        // A copy keeps the texture and other drawing state; only the vertex range is changed to
        // match the new array.
        RenderCommand only = command;
        only.firstVertex = 0;
        only.vertexCount = static_cast<std::uint32_t>(alone.vertices.size());
        alone.commands.push_back(only);
        RenderView view;
        view.width = alone.width;
        view.height = alone.height;
        view.clear = false;
        view.commandCount = 1;
        alone.views.push_back(view);
        Image ink(alone.width, alone.height);
        SoftwareRenderBackend::Draw(ink, alone);
        // Left until the text is known to be on screen, because it draws the rest of the frame
        // again.
        drawnAfter(commandIndex);

        // Each run's box, from the layout at the text's own size to screen pixels.
        TextSettings settings = source.settings;
        // Layout is done in unscaled units; the factors below already contain the pixel scale,
        // which would otherwise count twice.
        settings.pixelScale = 1.0f;
        const TextLayout layout = TextEngine::Layout(source.text, settings);
        if (layout.size.x <= 0.0f || layout.size.y <= 0.0f) continue;
        // A quad 300 px wide showing U 0 to 1 of a layout 200 units wide gives 1.5 px per unit;
        // showing only U 0 to 0.5, it gives 3.
        const float pxPerUnitX = (maxX - minX) / ((maxU - minU) * layout.size.x);
        const float pxPerUnitY = (maxY - minY) / ((maxV - minV) * layout.size.y);
        // Where the layout's left edge would fall, even if that part is not shown: minX 400, minU
        // 0.25, 200 units at 3 px per unit gives 250.
        const float originX = minX - minU * layout.size.x * pxPerUnitX;
        const float originTop = (height - maxY) - minV * layout.size.y * pxPerUnitY;  // rows from the top
        for (const TextGlyphRun& run : layout.runs) {
            std::string glyphs;
            for (const TextGlyph& glyph : run.glyphs) Utf8::Append(glyphs, glyph.codePoint);
            // Runs with no glyphs or only blanks have no ink to judge.
            if (glyphs.find_first_not_of(" \t") == std::string::npos) continue;
            float runWidth = run.width;
            if (runWidth <= 0.0f) {
                for (const TextGlyph& glyph : run.glyphs) runWidth += glyph.advance;
            }
            // Clipping to the text's box keeps the reads from `ink` in range. A run wholly outside
            // gets an empty box, finds no ink and is skipped.
            const int x0 = std::max(left, static_cast<int>(std::floor(originX + run.x * pxPerUnitX)));
            const int x1 =
                std::min(right, static_cast<int>(std::ceil(originX + (run.x + runWidth) * pxPerUnitX)));
            // The box reaches one size above the baseline and 0.3 below it for descenders. With
            // size 20, baseline 20, originTop 100 and 1.5 px per unit, it covers rows 100 to 139.
            const int y0 = std::max(
                top, static_cast<int>(std::floor(originTop + (run.baseline - run.size) * pxPerUnitY)));
            const int y1 = std::min(
                bottom,
                static_cast<int>(std::ceil(originTop + (run.baseline + run.size * 0.3f) * pxPerUnitY)));
            // The glyphs' solid cores give the text's own colour (as the contrast rule means it, not
            // the soft edges' blends); thin strokes with no solid pixel fall back to their firmest ones.
            // Solid is measured against the run's strongest pixel, so a text drawn faded (on purpose,
            // or caught mid-fade) is judged as it is seen: only a run at 0.1 alpha or less is not.
            int strongest = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x)
                    strongest = std::max<int>(strongest, ink.Pixel(x - left, y - top)[3]);
            }
            if (strongest <= kVisibleAlpha) continue;
            // About nine tenths of the strongest alpha: 255 gives 230, and 128 gives 115.
            const int firm = strongest * 230 / 255;
            int solid = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) solid += ink.Pixel(x - left, y - top)[3] >= firm ? 1 : 0;
            }
            // Three firm pixels are enough to trust the solid level; otherwise the bar drops to
            // 0.6 of the strongest (255 gives 153). Since the strongest is above 25, the bar stays
            // above 0 and clear pixels never pass.
            const auto core = static_cast<std::uint8_t>(solid >= 3 ? firm : strongest * 153 / 255);
            std::vector<double> contrasts;
            int covered = 0;
            float textSum[3] = {0, 0, 0};
            float backSum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t* t = ink.Pixel(x - left, y - top);
                    if (t[3] < core) continue;
                    const std::uint8_t* b = background.Pixel(x, y);
                    const std::uint8_t* f = image.Pixel(x, y);
                    const float a = static_cast<float>(t[3]) / 255.0f;
                    float seen[3];
                    float under[3];
                    int apart = 0;
                    for (int c = 0; c < 3; ++c) {
                        under[c] = static_cast<float>(b[c]) / 255.0f;
                        // The colour the text should show if nothing lay over it: its ink blended
                        // by alpha onto the textless background.
                        seen[c] = static_cast<float>(t[c]) / 255.0f * a + under[c] * (1.0f - a);
                        // Sums the difference from the real image over three channels, so 20 in
                        // each (60) is still accepted and 21 in each (63) is not.
                        apart += std::abs(static_cast<int>(std::lround(seen[c] * 255.0f)) -
                                          static_cast<int>(f[c]));
                    }
                    // Something drawn after the text lies over this pixel.
                    if (apart > 60 || over.Pixel(x, y)[3] >= 51) {
                        // Covered pixels stay out of the contrasts and colour sums, and only weigh
                        // in the decision whether to judge the run.
                        ++covered;
                        continue;
                    }
                    contrasts.push_back(Contrast(seen, under));
                    for (int c = 0; c < 3; ++c) {
                        textSum[c] += seen[c];
                        backSum[c] += under[c];
                    }
                }
            }
            // A run is dropped when more of its pixels are covered than visible; at 10 against 10
            // it is still judged. The empty test also protects the median and the averages below.
            if (contrasts.empty() || covered > static_cast<int>(contrasts.size())) continue;
            ++report.runsChecked;
            // The median keeps a few odd pixels, such as a bright spot behind one letter, from
            // deciding the result. For an even count it is the upper middle value: index 2 of 4.
            std::nth_element(contrasts.begin(),
                             contrasts.begin() + static_cast<std::ptrdiff_t>(contrasts.size() / 2),
                             contrasts.end());
            const double contrast = contrasts[contrasts.size() / 2];
            const float drawnSize = run.size * pxPerUnitY;
            // Size has half a pixel of tolerance, so 20.5 passes a minimum of 21; contrast has
            // none. Both are compared before rounding.
            if (drawnSize + 0.5f >= minimum && contrast >= kContrast) continue;
            TextLegibilityFinding finding;
            finding.text = glyphs;
            finding.height = std::round(drawnSize * 10.0f) / 10.0f;
            finding.minimum = std::round(minimum * 10.0f) / 10.0f;
            finding.contrast = contrast;
            const float n = static_cast<float>(contrasts.size());
            for (int c = 0; c < 3; ++c) {
                // Colours are averages while the contrast is a median, so on a varied background
                // the ratio of these two colours can differ from the reported one.
                finding.textColor[c] = static_cast<std::uint8_t>(std::lround(textSum[c] / n * 255.0f));
                finding.backgroundColor[c] = static_cast<std::uint8_t>(std::lround(backSum[c] / n * 255.0f));
            }
            // The top left corner of the clipped run box, in image pixels with rows counted from
            // the top.
            finding.x = x0;
            finding.y = y0;
            report.findings.push_back(std::move(finding));
        }
    }
    return report;
}

}  // namespace Velmora::Engine
