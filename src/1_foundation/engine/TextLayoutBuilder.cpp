/*
 * Turns rich text into placed lines, glyph runs and icon squares. Builder parses the markup into
 * styled elements, makes one atom per character or icon, fills lines with them, cuts what the box
 * cannot hold, and then aligns the lines and groups their atoms into runs. Atoms point back to
 * their element by index, which gives style, font and icon name. Build runs this once for a fixed
 * size; with automatic sizing, FitSize first runs it repeatedly to find the size.
 */
#include "1_foundation/engine/TextLayoutBuilder.h"

#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/RichText.h"
#include "1_foundation/engine/TextScript.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Velmora::Engine {

namespace {

constexpr float fitSlack = 0.01f;  // rounding room when comparing a width or height to the box
constexpr char32_t ellipsis = U'\u2026';

// Glyph has a face to draw it. Missing has a character but no face, and is laid out as a box.
// Hidden comes from a size that rounds to 0 pixels and takes no room. Sprite reserves a square for
// an icon.
enum class AtomKind { Glyph, Missing, Hidden, Sprite };

// The smallest unit a line is filled with or cut by. Its ascent, descent and line skip come from
// the primary face of its style, even when a fallback face supplies the glyph, so a fallback does
// not change the line's height.
struct Atom {
    AtomKind kind = AtomKind::Glyph;
    char32_t codePoint = 0;
    int element = 0;  // the rich-text element giving its style
    int face = -1;    // Glyph only
    float advance = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineSkip = 0.0f;
    float x = 0.0f;  // set once the line is known
};

// Atoms in reading order. Trailing blanks stay in the list, but widths leave them out.
struct Line {
    std::vector<Atom> atoms;
    int styleElement = -1;  // element whose metrics an empty line takes
};

// The plain space alone counts; a no-break space is an ordinary character here, so it offers no
// break.
bool IsBlank(const Atom& atom) {
    return atom.kind != AtomKind::Sprite && atom.codePoint == U' ';
}

// The ranges include both ends. CanBreakBetween allows a break on either side of these characters,
// so widening a range changes where text wraps.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Characters a line never starts with: closing brackets and quotes, stops, commas and the other
// marks that end a phrase, the iteration and prolonged-sound marks, and the small kana.
bool NeverStartsALine(char32_t c) {
    static constexpr std::u32string_view closing =
        U"、。，．・：；？！‼⁇⁈⁉）」』】〕〉》］｝〙〗〟〞’”»›ー゛゜ゝゞヽヾ々〻"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
        U"…‥％｠｣､｡･ｧｨｩｪｫｬｭｮｯｰﾞﾟ)]},.:;!?%";
    return closing.find(c) != std::u32string_view::npos;
}

// Characters a line never ends with: opening brackets and quotes.
bool NeverEndsALine(char32_t c) {
    static constexpr std::u32string_view opening = U"（「『【〔〈《［｛〘〖〝‘“«‹｟｢([{";
    return opening.find(c) != std::u32string_view::npos;
}

// A line may break between `before` and `after`: after a blank, or next to a CJK character,
// except before a mark that closes a phrase or after one that opens it.
bool CanBreakBetween(const Atom& before, const Atom& after) {
    // The order of the tests matters. A blank before allows the break at once, and a blank after
    // refuses it, so in "a b" the space stays at the end of the first line. The phrase marks are
    // tested before the CJK rule, which would otherwise put "。" at the start of a line.
    if (IsBlank(before)) return true;
    if (IsBlank(after)) return false;
    if (after.kind != AtomKind::Sprite && NeverStartsALine(after.codePoint)) return false;
    if (before.kind != AtomKind::Sprite && NeverEndsALine(before.codePoint)) return false;
    const bool cjkBefore = before.kind != AtomKind::Sprite && IsCjk(before.codePoint);
    const bool cjkAfter = after.kind != AtomKind::Sprite && IsCjk(after.codePoint);
    return cjkBefore || cjkAfter;
}

int PixelSize(float size) {
    // The negated test sends NaN to 0 too, and 0 means the text is hidden.
    if (!(size >= 0.5f)) return 0;
    // Capped before rounding, so a huge size cannot overflow the integer: 12.4 gives 12, and 0.5
    // gives 1.
    return static_cast<int>(std::lround(std::min(size, static_cast<float>(FontLibrary::maxPixelSize))));
}

int FaceStyle(const RichTextStyle& style) {
    return (style.bold ? FontFace::Bold : 0) | (style.italic ? FontFace::Italic : 0);
}

// Good for one Run: BreakLines appends to `lines`, so a second call would add the text again. It
// keeps a reference to the settings, which must outlive it.
class Builder {
public:
    Builder(std::string_view richText, const TextSettings& textSettings) : settings(textSettings) {
        RichTextStyle base;
        base.color = settings.color;
        base.size = settings.size;
        base.bold = settings.bold;
        base.italic = settings.italic;
        elements = RichText::Parse(richText, base, settings.upperCase);
        // Runs parallel to `elements`, one cache entry for each, so the same index serves both.
        elementFonts.resize(elements.size());
        baseStyle = base;
        // A scale that is zero, negative or not finite counts as 1. Style sizes and the box are
        // both multiplied by it, so the text keeps its proportion to the box.
        scale = settings.pixelScale > 0.0f && std::isfinite(settings.pixelScale) ? settings.pixelScale : 1.0f;
        // A box side of 0 means no limit on that side; negative settings end up there as well.
        boxWidth = std::max(0.0f, settings.width * scale);
        boxHeight = std::max(0.0f, settings.height * scale);
    }

    TextLayout Run() {
        // The order is fixed: cutting works on finished lines, and the alignment in Assemble needs
        // the lines that are left. Cut places its line anew, so positions stay right after it.
        BreakLines();
        for (auto& line : lines) Place(line);
        ApplyOverflow();
        return Assemble();
    }

private:
    const RichTextStyle& StyleOf(int element) const {
        // An index of -1 stands for the base style, used by a line that no element gave a style.
        return element >= 0 ? elements[static_cast<std::size_t>(element)].style : baseStyle;
    }

    // The faces and line metrics of an element's style, found once per element.
    struct ElementFonts {
        bool known = false;
        int pixels = 0;
        FontStack* stack = nullptr;
        float ascent = 0.0f;
        float descent = 0.0f;
        float lineSkip = 0.0f;
    };

    const ElementFonts& FontsOf(int element) const {
        ElementFonts& fonts = element >= 0 ? elementFonts[static_cast<std::size_t>(element)] : baseFonts;
        if (fonts.known) return fonts;
        // Marked before the lookup, so the early return for a size of 0 is remembered too. In that
        // case `stack` stays null, and callers test `pixels` before using it.
        fonts.known = true;
        const RichTextStyle& style = StyleOf(element);
        fonts.pixels = PixelSize(style.size * scale);
        if (fonts.pixels == 0) return fonts;
        fonts.stack = &FontLibrary::Stack(settings.font, fonts.pixels, FaceStyle(style));
        if (fonts.stack->primary >= 0) {
            const FontFace& face = FontLibrary::Face(fonts.stack->primary);
            fonts.ascent = static_cast<float>(face.Ascent());
            fonts.descent = static_cast<float>(face.Descent());
            fonts.lineSkip = static_cast<float>(face.LineSkip());
        } else {
            // No face opens: metrics in proportion to the size, so boxes still lay out.
            const float pixels = static_cast<float>(fonts.pixels);
            // At 20 pixels this gives an ascent of 16, a descent of 4 and a line skip of 24.
            fonts.ascent = std::round(0.8f * pixels);
            fonts.descent = std::round(0.2f * pixels);
            fonts.lineSkip = std::round(1.2f * pixels);
        }
        return fonts;
    }

    // Ascent, descent and line skip of an element's primary face.
    void Metrics(int element, Atom& atom) const {
        const ElementFonts& fonts = FontsOf(element);
        atom.ascent = fonts.ascent;
        atom.descent = fonts.descent;
        atom.lineSkip = fonts.lineSkip;
    }

    Atom MakeGlyph(char32_t codePoint, int element) const {
        Atom atom;
        atom.codePoint = codePoint;
        atom.element = element;
        const ElementFonts& fonts = FontsOf(element);
        if (fonts.pixels == 0) {
            atom.kind = AtomKind::Hidden;
            return atom;
        }
        Metrics(element, atom);
        // An id of 0 or more is a face that has the character, either the primary one or a
        // fallback; a negative id falls through to the replacement box.
        if (const int id = FontLibrary::FaceFor(*fonts.stack, codePoint); id >= 0) {
            atom.face = id;
            atom.advance = static_cast<float>(FontLibrary::Face(id).Advance(codePoint));
            return atom;
        }
        atom.kind = AtomKind::Missing;
        // The box is 0.6 of the size, 12 wide at 20 pixels, and at least 1, so a missing character
        // still takes room.
        atom.advance = std::max(1.0f, std::round(0.6f * static_cast<float>(fonts.pixels)));
        return atom;
    }

    Atom MakeSprite(int element) const {
        Atom atom;
        atom.kind = AtomKind::Sprite;
        atom.element = element;
        const ElementFonts& fonts = FontsOf(element);
        if (fonts.pixels == 0) {
            atom.kind = AtomKind::Hidden;
            return atom;
        }
        Metrics(element, atom);
        // The square is as wide as the pixel size, whatever the sprite's own shape; AddRuns takes
        // the icon's size from this advance.
        atom.advance = static_cast<float>(fonts.pixels);
        return atom;
    }

    static float Kerning(const Atom& previous, const Atom& atom) {
        // Kerning pairs belong to one face, so glyphs from different faces, boxes and icons get
        // none.
        if (previous.kind != AtomKind::Glyph || atom.kind != AtomKind::Glyph || previous.face != atom.face)
            return 0.0f;
        return FontLibrary::Face(atom.face).Kerning(previous.codePoint, atom.codePoint);
    }

    // Width of atoms [begin, end) of the line being filled, trailing blanks left out.
    static float Width(const std::vector<Atom>& atoms, std::size_t begin, std::size_t end) {
        float pen = 0.0f;
        float width = 0.0f;
        for (std::size_t i = begin; i < end; ++i) {
            if (i > begin) pen += Kerning(atoms[i - 1], atoms[i]);
            pen += atoms[i].advance;
            // Blanks move the pen but not the width until something follows them: advances of 10,
            // 10 and 5 for "ab " give a width of 20.
            if (!IsBlank(atoms[i])) width = pen;
        }
        return width;
    }

    // Fills `lines` in one pass, atom by atom, remembering the last place where the current line
    // may break. When an atom goes past the box, the part after that place moves to a new line.
    // Explicit line breaks end a line whether or not wrapping is on.
    void BreakLines() {
        const bool wrap = settings.wrap && boxWidth > 0.0f;
        Line current;
        std::size_t lastBreak = 0;  // index in current.atoms where a new line may start; 0 = none
        float pen = 0.0f;           // the current line's advance so far
        float width = 0.0f;         // the same without trailing blanks
        for (std::size_t e = 0; e < elements.size(); ++e) {
            const auto& element = elements[e];
            const int index = static_cast<int>(e);
            if (element.kind == RichTextElementKind::LineBreak) {
                if (current.styleElement < 0) current.styleElement = index;
                lines.push_back(std::move(current));
                current = Line{};
                // The line after a break takes the break's style, so a trailing or doubled break
                // yields an empty line with a height.
                current.styleElement = index;
                lastBreak = 0;
                pen = 0.0f;
                width = 0.0f;
                continue;
            }
            const auto add = [&](Atom atom) {
                auto& atoms = current.atoms;
                if (!atoms.empty()) {
                    // Taken before the atom is pushed, so the index is that of the atom which
                    // would start the new line.
                    if (CanBreakBetween(atoms.back(), atom)) lastBreak = atoms.size();
                    pen += Kerning(atoms.back(), atom);
                }
                atoms.push_back(atom);
                pen += atom.advance;
                if (!IsBlank(atom)) width = pen;
                // A blank cannot overflow a line, so spaces hang past the edge. A lone atom stays
                // even when it is wider than the box; moving it would leave an empty line and not
                // help.
                if (!wrap || IsBlank(atom) || atoms.size() == 1 || width <= boxWidth + fitSlack) return;
                // The atom overflows: carry the words after the last break (or, in a word longer
                // than the box, this atom alone) to a new line.
                const std::size_t cut = lastBreak > 0 ? lastBreak : atoms.size() - 1;
                // With a box of 50 and advances of 10, "aaa bb" reaches 60 at the second b. The
                // last break is 4, so "aaa " ends the line and "bb" starts the next. At least two
                // atoms are present here, so the cut is 1 or more and the finished line is not
                // empty.
                Line next;
                next.styleElement = atoms[cut].element;
                next.atoms.assign(atoms.begin() + static_cast<std::ptrdiff_t>(cut), atoms.end());
                atoms.erase(atoms.begin() + static_cast<std::ptrdiff_t>(cut), atoms.end());
                // `atoms` refers to the atoms of `current`, so the split must be complete before
                // this move.
                lines.push_back(std::move(current));
                current = std::move(next);
                lastBreak = 0;
                pen = 0.0f;
                width = 0.0f;
                // The carried atoms are measured afresh: the first no longer has kerning against
                // the atom left behind, and the old break index belonged to the finished line.
                for (std::size_t i = 0; i < current.atoms.size(); ++i) {
                    if (i > 0) {
                        if (CanBreakBetween(current.atoms[i - 1], current.atoms[i])) lastBreak = i;
                        pen += Kerning(current.atoms[i - 1], current.atoms[i]);
                    }
                    pen += current.atoms[i].advance;
                    if (!IsBlank(current.atoms[i])) width = pen;
                }
            };
            if (element.kind == RichTextElementKind::Sprite) {
                add(MakeSprite(index));
            } else {
                // Set even if the element has no characters, so a line left empty still takes the
                // height of its text.
                if (current.styleElement < 0) current.styleElement = index;
                for (char32_t c : element.text) add(MakeGlyph(c, index));
            }
        }
        // Pushed even when empty: an empty text has one line, as high as the base style.
        lines.push_back(std::move(current));
    }

    // Sets positions from the line's own start; Assemble finds the line's offset later. The pen
    // must advance as it does in Width, or the drawn text would not match its measured width.
    static void Place(Line& line) {
        float pen = 0.0f;
        for (std::size_t i = 0; i < line.atoms.size(); ++i) {
            if (i > 0) pen += Kerning(line.atoms[i - 1], line.atoms[i]);
            line.atoms[i].x = pen;
            pen += line.atoms[i].advance;
        }
    }

    static float LineWidth(const Line& line) { return Width(line.atoms, 0, line.atoms.size()); }

    // Cuts the line to the box width, ending it with an ellipsis when asked.
    void Cut(Line& line, bool withEllipsis) {
        if (withEllipsis) {
            // The mark takes the style of the last atom, read before any are removed, or the
            // line's own style if it has none.
            const int element = line.atoms.empty() ? line.styleElement : line.atoms.back().element;
            std::vector<Atom> mark;
            const Atom single = MakeGlyph(ellipsis, element);
            if (single.kind == AtomKind::Glyph) {
                mark.push_back(single);
            } else {
                // No face has the ellipsis character, so three dots stand in for it.
                mark.assign(3, MakeGlyph(U'.', element));
            }
            float markWidth = 0.0f;
            for (const auto& atom : mark) markWidth += atom.advance;
            // With a box of 50, advances of 10 and a mark of 10, "abcdef" loses two atoms: 40 + 10
            // fits. Trailing blanks go as well, so the mark sits against a word. A box narrower
            // than the mark empties the line and still gets the mark.
            while (!line.atoms.empty() &&
                   (IsBlank(line.atoms.back()) ||
                    (boxWidth > 0.0f && LineWidth(line) + markWidth > boxWidth + fitSlack))) {
                line.atoms.pop_back();
            }
            line.atoms.insert(line.atoms.end(), mark.begin(), mark.end());
        } else {
            while (!line.atoms.empty() && LineWidth(line) > boxWidth + fitSlack) line.atoms.pop_back();
        }
        // Removed and added atoms change the line, so its positions are set again.
        Place(line);
    }

    // The largest line skip among the visible atoms, times the line spacing: 24 at a spacing of
    // 1.5 gives 36. Without a visible atom, the line's style element decides.
    float LineHeight(const Line& line) const {
        Atom metrics;
        bool any = false;
        for (const auto& atom : line.atoms) {
            if (atom.kind == AtomKind::Hidden) continue;
            metrics.lineSkip = std::max(metrics.lineSkip, atom.lineSkip);
            any = true;
        }
        if (!any) Metrics(line.styleElement, metrics);
        return metrics.lineSkip * settings.lineSpacing;
    }

    void ApplyOverflow() {
        if (settings.overflow == TextOverflow::Overflow) return;
        const bool withEllipsis = settings.overflow == TextOverflow::Ellipsis;
        // Height is handled before width, so no work goes into lines that are dropped, and the
        // ellipsis ends the last line that is kept.
        if (boxHeight > 0.0f) {
            float bottom = 0.0f;
            std::size_t fitting = 0;
            // Counts whole lines: with a box of 50 and lines of 24, two fit at 48 and the third
            // would end at 72. If the first line is already too tall, none are kept.
            while (fitting < lines.size()) {
                bottom += LineHeight(lines[fitting]);
                if (bottom > boxHeight + fitSlack) break;
                ++fitting;
            }
            if (fitting < lines.size()) {
                truncated = true;
                lines.resize(fitting);
                if (withEllipsis && !lines.empty()) Cut(lines.back(), true);
            }
        }
        if (boxWidth > 0.0f) {
            for (auto& line : lines) {
                if (LineWidth(line) <= boxWidth + fitSlack) continue;
                truncated = true;
                Cut(line, withEllipsis);
            }
        }
    }

    // Works in two passes, because a line can be aligned only after the size of the whole text is
    // known. The first stacks the lines from 0 and measures them; the second shifts them into the
    // box and makes the runs.
    TextLayout Assemble() {
        TextLayout layout;
        layout.truncated = truncated;
        float contentWidth = 0.0f;
        float contentHeight = 0.0f;
        for (const auto& line : lines) {
            TextLine placed;
            placed.width = LineWidth(line);
            placed.y = contentHeight;
            placed.height = LineHeight(line);
            Atom metrics;
            bool any = false;
            for (const auto& atom : line.atoms) {
                if (atom.kind == AtomKind::Hidden) continue;
                // The tallest ascent sets the baseline, so text of mixed sizes in a line stands on
                // one baseline.
                metrics.ascent = std::max(metrics.ascent, atom.ascent);
                any = true;
            }
            if (!any) Metrics(line.styleElement, metrics);
            placed.baseline = placed.y + metrics.ascent;
            contentWidth = std::max(contentWidth, placed.width);
            contentHeight += placed.height;
            layout.lines.push_back(placed);
        }
        // Content 130 wide in a box of 100 gives a layout of 130 in overflow mode and 100 in the
        // others. Without a box the content decides.
        const bool grows = settings.overflow == TextOverflow::Overflow;
        layout.size.x =
            boxWidth > 0.0f ? (grows ? std::max(boxWidth, contentWidth) : boxWidth) : contentWidth;
        layout.size.y =
            boxHeight > 0.0f ? (grows ? std::max(boxHeight, contentHeight) : boxHeight) : contentHeight;
        layout.size.x = std::ceil(layout.size.x);
        layout.size.y = std::ceil(layout.size.y);

        const int alignment = static_cast<int>(settings.alignment);
        // Relies on the alignment values running in rows of three, left to right from the top. A
        // value of 5 has column 2 and row 1, which gives 1.0 and 0.5: right edge, middle height.
        const float horizontal = static_cast<float>(alignment % 3) * 0.5f;
        const float vertical = static_cast<float>(alignment / 3) * 0.5f;
        // Rounded down to a whole pixel: 31 spare pixels, centred, put 15 above the text.
        const float top = std::floor((layout.size.y - contentHeight) * vertical);
        for (std::size_t l = 0; l < lines.size(); ++l) {
            TextLine& placed = layout.lines[l];
            placed.x = std::floor((layout.size.x - placed.width) * horizontal);
            placed.y += top;
            placed.baseline += top;
            AddRuns(layout, lines[l], placed, static_cast<int>(l));
        }
        return layout;
    }

    // Joins neighbouring atoms into runs while face, style, script and missing state agree. Hidden
    // atoms and icons end the run, so the glyph after one starts a new run at its own position.
    void AddRuns(TextLayout& layout, const Line& line, const TextLine& placed, int lineIndex) const {
        TextGlyphRun* run = nullptr;
        int runElement = -1;
        std::string_view runScript;  // empty until a character of the run has a script
        for (const auto& atom : line.atoms) {
            if (atom.kind == AtomKind::Hidden) {
                run = nullptr;
                continue;
            }
            const RichTextStyle& style = StyleOf(atom.element);
            if (atom.kind == AtomKind::Sprite) {
                run = nullptr;
                TextSpritePlaceholder sprite;
                sprite.name = elements[static_cast<std::size_t>(atom.element)].sprite;
                sprite.size = atom.advance;
                sprite.x = placed.x + atom.x;
                // Centres the square between ascent and descent: with 18 and 6 and a size of 20,
                // the icon's top is 16 above the baseline.
                sprite.y = std::round(placed.baseline - atom.ascent +
                                      (atom.ascent + atom.descent - sprite.size) * 0.5f);
                sprite.color = style.color;
                sprite.line = lineIndex;
                layout.sprites.push_back(std::move(sprite));
                continue;
            }
            const bool missing = atom.kind == AtomKind::Missing;
            // A run keeps to one script, so that it is shaped by that script's rules.
            const std::string_view script = TextScript::Of(atom.codePoint);
            const bool otherScript = !script.empty() && !runScript.empty() && script != runScript;
            // The null test comes first, since the others read the run. Styles are compared by
            // value, so two elements with equal styles can share a run.
            if (run == nullptr || run->face != atom.face || run->missing != missing ||
                !(StyleOf(runElement) == style) || otherScript) {
                runScript = {};
                TextGlyphRun fresh;
                fresh.font = missing ? std::string() : FontLibrary::FaceFont(atom.face);
                fresh.face = missing ? -1 : atom.face;
                fresh.size = static_cast<float>(PixelSize(style.size * scale));
                fresh.color = style.color;
                fresh.bold = style.bold;
                fresh.italic = style.italic;
                fresh.underline = style.underline;
                fresh.strikethrough = style.strikethrough;
                fresh.missing = missing;
                fresh.line = lineIndex;
                fresh.x = placed.x + atom.x;
                fresh.baseline = placed.baseline;
                layout.runs.push_back(std::move(fresh));
                // Points into a vector that may move when it grows, which is why it is taken again
                // after each push.
                run = &layout.runs.back();
            }
            runElement = atom.element;
            if (runScript.empty()) runScript = script;
            run->glyphs.push_back({atom.codePoint, placed.x + atom.x, atom.advance});
            // Measured from the run's start to the end of the newest glyph, so it includes kerning
            // and, unlike a line's width, trailing blanks.
            run->width = placed.x + atom.x + atom.advance - run->x;
        }
    }

    const TextSettings& settings;
    RichTextStyle baseStyle;
    std::vector<RichTextElement> elements;
    // Mutable because the const methods fill this cache when an element's fonts are first needed.
    mutable std::vector<ElementFonts> elementFonts;
    mutable ElementFonts baseFonts;
    std::vector<Line> lines;
    float scale = 1.0f;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    bool truncated = false;
};

}  // namespace

// Tries sizes by laying the text out in full for each, and gives the minimum if no larger tried
// size fits. The two limits may come in either order.
float TextLayoutBuilder::FitSize(std::string_view richText, const TextSettings& settings) {
    const float low = std::min(settings.autoSizeMin, settings.autoSizeMax);
    const float high = std::max(settings.autoSizeMin, settings.autoSizeMax);
    if (settings.width <= 0.0f && settings.height <= 0.0f) return high;
    TextSettings trial = settings;
    trial.autoSize = false;
    // The truncate mode makes `truncated` the sign of a misfit; in overflow mode it would stay
    // false and any size would seem to fit.
    trial.overflow = TextOverflow::Truncate;
    const auto fits = [&](float size) {
        trial.size = size;
        return !Builder(richText, trial).Run().truncated;
    };
    if (fits(high)) return high;
    // The largest whole size below the maximum that fits, by halving: a smaller size never needs
    // more room.
    int below = static_cast<int>(std::ceil(low));
    // The maximum itself has just failed, so the search ends below it: 40 gives 39, and 40.5 gives
    // 40.
    int above = static_cast<int>(std::ceil(high)) - 1;
    float best = low;
    while (below <= above) {
        // With limits of 10 and 40 and text that fits up to 23, the tries are 24, 16, 20, 22 and
        // 23, and 23 is the result.
        const int middle = below + (above - below) / 2;
        if (fits(static_cast<float>(middle))) {
            best = static_cast<float>(middle);
            below = middle + 1;
        } else {
            above = middle - 1;
        }
    }
    return best;
}

TextLayout TextLayoutBuilder::Build(std::string_view richText, const TextSettings& settings) {
    if (!settings.autoSize) return Builder(richText, settings).Run();
    TextSettings sized = settings;
    // Builder reads the size alone and ignores the automatic range, so the size found must be
    // written into a copy of the settings.
    sized.size = FitSize(richText, settings);
    return Builder(richText, sized).Run();
}

}  // namespace Velmora::Engine
