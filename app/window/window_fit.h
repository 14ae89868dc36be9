// The window's controls on one content area, laid out, that grows with the window and
// scrolls inside it when the screen has too little room for all of it (a 1366 x 768 laptop).
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QDialog;
class QScrollArea;

namespace tesvan {

// The size (px) of the window's inside: the content whole when it fits, otherwise bounded
// by the room, with a scroll bar's thickness added along the other side where one appears,
// so that a single scroll bar does not bring the second one. Never larger than the content
// with the scroll bars it needs.
// content: the controls' area (px, positive). available: the screen's room for windows
// (px, QScreen::availableGeometry; empty when unknown: the content whole). frame: what the
// desktop draws around the window (px, 0 or more). scrollBar: a scroll bar's thickness
// (px, 0 or more).
QSize WindowSizeFor(QSize content, QRect available, QMargins frame, int scrollBar);

// A frameless scroll area on the window's background that fills the dialog, its widget()
// the content panel whose layout holds the controls; the panel takes the area's whole
// room, and scrolls where that is less than the layout's minimum.
QScrollArea* ScrolledContent(QDialog& dialog);

// Sizes the dialog for the screen it is about to open on: the content's preferred size
// where that fits, otherwise as large as the screen allows, with scroll bars. Either way
// it can be resized and maximized, and the content grows with it.
void FitToScreen(QDialog& dialog, const QScrollArea& area);

// While the window scrolls, the mouse wheel over a list (its popup closed) scrolls the window
// instead of changing the list's choice unseen. Where the window shows whole, the wheel
// changes the list as before.
void WheelScrollsOverLists(QScrollArea& area);

}  // namespace tesvan
