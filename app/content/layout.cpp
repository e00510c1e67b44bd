// The layout table of the window. Positions are pixels in the parent's client
// area at 96 dpi. The acceleration block is listed visible; start-up hides it.
// Captions are the German source texts; marks, numbers and units stay unmarked
// and so the same in every language.
#include "layout.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

// Holds the window's components as a constant table and serves it with captions in the current
// language. SourceLayout builds the German rows once; WindowLayout keeps a second table beside it
// and refreshes the captions there from the German ones on each call; LayoutRow searches that
// second table by name, so its captions are refreshed too. Both tables live until the program
// ends, and callers share the same rows rather than getting copies. IsWindowed and HasNoWindow
// sort the kinds of the rows into drawn controls, controls with a window and components with
// neither.
const std::vector<ControlSpec> &SourceLayout()
{
    using K = ControlKind;
    using F = FontKind;
    // name, kind, parent, left, top, width, height, caption, font, visible, tab order, fill, pen
    static const std::vector<ControlSpec> rows = {
        {"Label10s", K::Label, nullptr, 795, 657, 28, 18, QStringLiteral("10 s"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label9s", K::Label, nullptr, 725, 657, 20, 18, QStringLiteral("9 s"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label11", K::Label, nullptr, 64, 485, 166, 18, QT_TRANSLATE_NOOP("Layout", "Beschleunigung in m/s²"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Shape4", K::Shape, nullptr, 57, 145, 2, 165, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Shape6", K::Shape, nullptr, 57, 308, 765, 2, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Shape5", K::Shape, nullptr, 57, 318, 2, 165, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Shape7", K::Shape, nullptr, 57, 481, 765, 2, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label1", K::Label, nullptr, 65, 139, 68, 18, QT_TRANSLATE_NOOP("Layout", "Ort s in m"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label2", K::Label, nullptr, 64, 312, 176, 18, QT_TRANSLATE_NOOP("Layout", "Geschwindigkeit v in m/s"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Labelsmax", K::Label, nullptr, 28, 149, 25, 18, QStringLiteral("+10"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Labelsmin", K::Label, nullptr, 32, 299, 21, 18, QStringLiteral("-10"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label5", K::Label, nullptr, 45, 224, 8, 18, QStringLiteral("0"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Labelvmax", K::Label, nullptr, 28, 322, 25, 18, QStringLiteral("+10"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label7", K::Label, nullptr, 45, 397, 8, 18, QStringLiteral("0"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Labelvmin", K::Label, nullptr, 32, 472, 21, 18, QStringLiteral("-10"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label9", K::Label, nullptr, 815, 288, 5, 19, QStringLiteral("t"), F::Bold16, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label10", K::Label, nullptr, 815, 461, 5, 19, QStringLiteral("t"), F::Bold16, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Shapes", K::Shape, nullptr, 39, 148, 790, 170, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::None},
        {"Shapev", K::Shape, nullptr, 39, 321, 790, 170, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::None},
        {"Shape3", K::Shape, nullptr, 150, 104, 600, 10, QString(), F::Window, true, -1, QColor(0xFFFF00), Pen::Black},
        {"Shape8", K::Shape, nullptr, 180, 104, 30, 10, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::Black},
        {"Shape9", K::Shape, nullptr, 240, 104, 30, 10, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::Black},
        {"Shape12", K::Shape, nullptr, 300, 104, 30, 10, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::Black},
        {"Shape13", K::Shape, nullptr, 360, 104, 30, 10, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::Black},
        {"Shape14", K::Shape, nullptr, 420, 104, 30, 10, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::Black},
        {"Shape15", K::Shape, nullptr, 480, 104, 30, 10, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::Black},
        {"Shape16", K::Shape, nullptr, 540, 104, 30, 10, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::Black},
        {"Shape17", K::Shape, nullptr, 600, 104, 30, 10, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::Black},
        {"Shape18", K::Shape, nullptr, 660, 104, 30, 10, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::Black},
        {"Shape19", K::Shape, nullptr, 720, 104, 30, 10, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::Black},
        {"Label12", K::Label, nullptr, 133, 114, 37, 18, QStringLiteral("-10 m"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label17", K::Label, nullptr, 286, 114, 29, 18, QStringLiteral("-5 m"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label22", K::Label, nullptr, 729, 114, 41, 18, QStringLiteral("+10 m"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label23", K::Label, nullptr, 445, 114, 8, 18, QStringLiteral("0"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label24", K::Label, nullptr, 584, 114, 33, 18, QStringLiteral("+5 m"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Shape22", K::Shape, nullptr, 57, 491, 2, 165, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Shape23", K::Shape, nullptr, 57, 654, 765, 2, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Labelamax", K::Label, nullptr, 28, 495, 25, 18, QStringLiteral("+10"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label29", K::Label, nullptr, 45, 570, 8, 18, QStringLiteral("0"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Labelamin", K::Label, nullptr, 32, 645, 21, 18, QStringLiteral("-10"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label31", K::Label, nullptr, 815, 634, 5, 19, QStringLiteral("t"), F::Bold16, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label0s", K::Label, nullptr, 55, 657, 8, 18, QStringLiteral("0"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label5s", K::Label, nullptr, 424, 657, 20, 18, QStringLiteral("5 s"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label6s", K::Label, nullptr, 499, 657, 20, 18, QStringLiteral("6 s"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label7s", K::Label, nullptr, 574, 657, 20, 18, QStringLiteral("7 s"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label8s", K::Label, nullptr, 649, 657, 20, 18, QStringLiteral("8 s"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label4s", K::Label, nullptr, 349, 657, 20, 18, QStringLiteral("4 s"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label3s", K::Label, nullptr, 274, 657, 20, 18, QStringLiteral("3 s"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label2s", K::Label, nullptr, 199, 657, 20, 18, QStringLiteral("2 s"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Label1s", K::Label, nullptr, 124, 657, 20, 18, QStringLiteral("1 s"), F::Bold15, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Shapea", K::Shape, nullptr, 39, 494, 790, 170, QString(), F::Window, true, -1, QColor(0xFF0000), Pen::None},
        {"Zeitlinie", K::Shape, nullptr, 121, 138, 1, 537, QString(), F::Window, false, -1, QColor(0xFFFFFF), Pen::Blue},
        {"ModeButton", K::SpeedButton, nullptr, 841, 120, 145, 22, QT_TRANSLATE_NOOP("Layout", "Maustasten vertauschen"), F::Window, false, -1, QColor(0xFFFFFF), Pen::Black},
        {"Panels", K::Panel, nullptr, 58, 157, 752, 152, QString(), F::Window, true, 0, QColor(0xFFFFFF), Pen::Black},
        {"ShapeRs", K::Shape, "Panels", 0, 0, 752, 152, QString(), F::Window, true, -1, QColor(), Pen::Black},
        {"sbox", K::PaintBox, "Panels", 1, 1, 750, 150, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"Panelv", K::Panel, nullptr, 58, 330, 752, 152, QString(), F::Window, true, 1, QColor(0xFFFFFF), Pen::Black},
        {"ShapeRv", K::Shape, "Panelv", 0, 0, 752, 152, QString(), F::Window, true, -1, QColor(), Pen::Black},
        {"vbox", K::PaintBox, "Panelv", 1, 1, 750, 150, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"BitBtn1", K::BitBtn, nullptr, 849, 495, 73, 25, QT_TRANSLATE_NOOP("Layout", "laden"), F::Arial12, false, 2, QColor(0xFFFFFF), Pen::Black},
        {"BitBtn4", K::BitBtn, nullptr, 850, 472, 96, 25, QT_TRANSLATE_NOOP("Layout", "speichern"), F::Arial12, false, 3, QColor(0xFFFFFF), Pen::Black},
        {"Buttonsglaetten", K::Button, nullptr, 807, 16, 75, 25, QT_TRANSLATE_NOOP("Layout", "s glätten"), F::Window, false, 4, QColor(0xFFFFFF), Pen::Black},
        {"Buttonvglaetten", K::Button, nullptr, 887, 14, 75, 25, QT_TRANSLATE_NOOP("Layout", "v glätten"), F::Window, false, 5, QColor(0xFFFFFF), Pen::Black},
        {"ButtonPlay", K::Button, nullptr, 873, 148, 105, 40, QT_TRANSLATE_NOOP("Layout", "abfahren!"), F::Window, true, 6, QColor(0xFFFFFF), Pen::Black},
        {"ButtonSmooth", K::Button, nullptr, 873, 253, 105, 25, QT_TRANSLATE_NOOP("Layout", "Kurven glätten"), F::Window, true, 7, QColor(0xFFFFFF), Pen::Black},
        {"Panela", K::Panel, nullptr, 58, 503, 752, 152, QString(), F::Window, true, 8, QColor(0xFFFFFF), Pen::Black},
        {"ShapeRa", K::Shape, "Panela", 0, 0, 752, 152, QString(), F::Window, true, -1, QColor(), Pen::Black},
        {"abox", K::PaintBox, "Panela", 1, 1, 750, 150, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"ScrollBars0", K::ScrollBar, nullptr, 9, 148, 17, 169, QString(), F::Window, true, 9, QColor(0xFFFFFF), Pen::Black},
        {"ScrollBarv0", K::ScrollBar, nullptr, 9, 321, 17, 169, QString(), F::Window, true, 10, QColor(0xFFFFFF), Pen::Black},
        {"ScrollBara0", K::ScrollBar, nullptr, 9, 494, 17, 169, QString(), F::Window, true, 11, QColor(0xFFFFFF), Pen::Black},
        {"CheckBoxSkala", K::CheckBox, nullptr, 872, 304, 115, 17, QT_TRANSLATE_NOOP("Layout", "kleiner skalieren"), F::Window, true, 12, QColor(0xFFFFFF), Pen::Black},
        {"CheckBoxa", K::CheckBox, nullptr, 872, 284, 115, 17, QT_TRANSLATE_NOOP("Layout", "Beschleunigung "), F::Window, true, 13, QColor(0xFFFFFF), Pen::Black},
        {"autoBox", K::PaintBox32, nullptr, 0, 0, 990, 102, QString(), F::Window, true, 14, QColor(0xFFFFFF), Pen::Black},
        {"imageAuto", K::Picture, nullptr, 48, 120, 200, 100, QString(), F::Window, false, 15, QColor(0xFFFFFF), Pen::Black},
        {"ImageRad", K::Picture, nullptr, 272, 128, 50, 50, QString(), F::Window, false, 16, QColor(0xFFFFFF), Pen::Black},
        {"ImageBaum", K::Picture, nullptr, 336, 128, 50, 50, QString(), F::Window, false, 17, QColor(0xFFFFFF), Pen::Black},
        {"ButtonRecord", K::Button, nullptr, 873, 197, 105, 25, QT_TRANSLATE_NOOP("Layout", "aufnehmen"), F::Window, true, 18, QColor(0xFFFFFF), Pen::Black},
        {"ButtonReset", K::Button, nullptr, 872, 225, 105, 25, QT_TRANSLATE_NOOP("Layout", "Reset"), F::Window, true, 19, QColor(0xFFFFFF), Pen::Black},
        {"Image32Tacho", K::Image32, nullptr, 856, 341, 130, 130, QString(), F::Window, true, 20, QColor(0xFFFFFF), Pen::Black},
        {"Image32Beschl", K::Image32, nullptr, 864, 514, 130, 130, QString(), F::Window, true, 21, QColor(0xFFFFFF), Pen::Black},
        {"ScrollbarV", K::GaugeBar, nullptr, 827, 320, 20, 171, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"ScrollBarS", K::GaugeBar, nullptr, 827, 147, 20, 171, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"ScrollbarA", K::GaugeBar, nullptr, 828, 493, 20, 171, QString(), F::Window, true, -1, QColor(0xFFFFFF), Pen::Black},
        {"openDialog1", K::OpenDialog, nullptr, 0, 0, 0, 0, QString(), F::Window, false, -1, QColor(0xFFFFFF), Pen::Black},
        {"SaveDialog1", K::SaveDialog, nullptr, 0, 0, 0, 0, QString(), F::Window, false, -1, QColor(0xFFFFFF), Pen::Black},
        {"Timer", K::Timer, nullptr, 0, 0, 0, 0, QString(), F::Window, false, -1, QColor(0xFFFFFF), Pen::Black},
        {"XPManifest1", K::Manifest, nullptr, 0, 0, 0, 0, QString(), F::Window, false, -1, QColor(0xFFFFFF), Pen::Black},
    };
    // The three diagram blocks repeat every 173 pixels: the panels start at 157, 330 and 503, and
    // axes, scale labels, start-value bars and gauge bars follow the same step, so a block has to
    // be moved as a whole. Frames and diagrams are placed relative to their panel: sbox at 1, 1
    // lies at 59, 158 in the window and leaves one pixel of ShapeRs on each side. Its 750 pixels
    // for 10 s make 75 per second, the step of the labels from 1 s to 8 s. The ruler Shape3 has
    // 600 pixels for -10 m to +10 m, so each red stripe of 30 is one metre.
    return rows;
}

} // namespace

// The captions are looked up on every call, so a window built after the
// translator was installed speaks its language; rows hold their place, so a
// reference into the table stays valid.
const std::vector<ControlSpec> &WindowLayout()
{
    // Read only: its captions are the keys for the lookup below.
    const std::vector<ControlSpec> &source = SourceLayout();
    // Copied once, on the first call; afterwards only captions change in it. Were the translations
    // written over the German texts instead, the next call would look up an already translated
    // word and could no longer follow a change of language.
    static std::vector<ControlSpec> shown = source;
    // Row i is the same component in both tables, since neither gains, loses or reorders rows
    // after the copy.
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Shapes, panels, bars and the like have no caption; theirs stays empty from the copy, and
        // there is nothing to look up.
        if (source[i].caption.isEmpty())
            continue;
        // The German caption, turned back into UTF-8, is the key, so editing one in the table,
        // even the space at the end of "Beschleunigung ", cuts it off from its existing
        // translation. Without a match the source text comes back: that keeps unmarked captions
        // such as "+10" as they are and brings the German back when no translator is installed.
        // The temporary byte array lives until the end of the statement, long enough for the call.
        const QString caption = QCoreApplication::translate("Layout", source[i].caption.toUtf8().constData());
        // Writes only after a real change, as on the first call under a translator or after a
        // switch of language. The string is replaced inside its row, so the row itself stays where
        // it is.
        if (shown[i].caption != caption)
            shown[i].caption = caption;
    }
    // The caller gets the shared table, not a snapshot. A caption read through a kept reference
    // can change with the next call, also one made by LayoutRow; whoever needs the old text has to
    // copy it.
    return shown;
}

// Expects a name that is in the table. The reference may be kept, as it points into the static
// table of WindowLayout. Position and size are those of the table, relative to the row's parent,
// not where a running window may have put the control.
const ControlSpec &LayoutRow(const char *name)
{
    // Goes through WindowLayout, not SourceLayout, to get the translated caption. That means a
    // pass over all captions for each call, so keep the row rather than asking for it again in a
    // tight loop.
    const std::vector<ControlSpec> &rows = WindowLayout();
    // Compares the characters, because equal literals in different source files need not share an
    // address. Case counts: "ScrollbarV" is found, "ScrollBarV" is not. The first match wins, so
    // names have to stay unique.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [name](const ControlSpec &c) { return std::strcmp(c.name, name) == 0; });
    // An unknown name is a programming error, not a case to handle: with assertions on, the
    // program stops here and reports the name. With them compiled out nothing is tested, so
    // callers have to pass names that are in the table.
    Q_ASSERT_X(row != rows.end(), "LayoutRow", name);
    return *row;
}

// Decides by kind alone; whether a row is visible or has a place in the tab order plays no part.
// False does not yet mean drawn, as the dialogs, the timer and the manifest give false too;
// HasNoWindow tells those apart.
bool IsWindowed(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Panel:
    case ControlKind::Button:
    case ControlKind::BitBtn:
    case ControlKind::CheckBox:
    case ControlKind::ScrollBar:
    // Counts as windowed although the three gauge bars carry tab order -1; the other windowed rows
    // are numbered 0 to 21 in table order.
    case ControlKind::GaugeBar:
    // Not to be confused with PaintBox: autoBox has a window of its own, while sbox, vbox and abox
    // are drawn and fall to the default.
    case ControlKind::PaintBox32:
    case ControlKind::Image32:
    // Windowed even though its three rows are listed as hidden.
    case ControlKind::Picture:
        return true;
    // Takes the four drawn kinds, Label, Shape, PaintBox and SpeedButton, together with the four
    // that are no widgets. A kind added to the enum lands here without a compiler warning, so a
    // new windowed kind needs its own case above.
    default:
        return false;
    }
}

// Never true together with IsWindowed. When both are false the control is drawn: a Label gives
// false and false, a Button is windowed, a Timer has no window.
bool HasNoWindow(ControlKind kind)
{
    // The rows of these kinds stand at the end of the table with size 0 by 0 and visible false, so
    // their geometry carries no meaning. A new kind without a widget has to be added here, or it
    // would pass for a drawn control.
    return kind == ControlKind::OpenDialog || kind == ControlKind::SaveDialog || kind == ControlKind::Timer
        || kind == ControlKind::Manifest;
}
