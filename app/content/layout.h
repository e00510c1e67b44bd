// The window's components as data: one row per component, in the order the
// window creates them. The window builds itself from this table and the layout
// test walks the same table against the running window.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

enum class ControlKind {
    Label,       // drawn: text in the window colour
    Shape,       // drawn: rectangle with outline and fill; receives the mouse even with a clear fill
    PaintBox,    // drawn: a diagram
    SpeedButton, // drawn: a flat button
    Panel,       // window: white box holding a frame and a diagram
    Button,      // window: push button
    BitBtn,      // window: push button with a glyph
    CheckBox,    // window
    ScrollBar,   // window: start-value bar
    GaugeBar,    // window: gauge bar right of a diagram
    PaintBox32,  // window: the buffered scene box
    Image32,     // window: dial with a layer
    Picture,     // window: a hidden picture holder
    OpenDialog,  // no window
    SaveDialog,  // no window
    Timer,       // no window
    Manifest,    // no window, no behaviour
};

enum class FontKind { Window, Bold15, Bold16, Arial12 };
enum class Pen { None, Black, Blue };

struct ControlSpec {
    const char *name;
    ControlKind kind;
    const char *parent; // nullptr: the window itself
    int left, top, width, height;
    QString caption;
    FontKind font = FontKind::Window;
    bool visible = true;
    int tabOrder = -1; // -1: not in the tab order
    QColor fill = Qt::white; // shapes only; invalid: clear
    Pen pen = Pen::Black;    // shapes only
};

// All 88 components in creation order.
const std::vector<ControlSpec> &WindowLayout();
// The row of the component of this name (its caption in the interface's language).
const ControlSpec &LayoutRow(const char *name);

// Windows of their own lie above the drawn controls of the same parent.
bool IsWindowed(ControlKind kind);
// Components that are not widgets at all.
bool HasNoWindow(ControlKind kind);
