#pragma once

class Bitmap;
class QRect;
class QWidget;
class WindowPicture;

// Shows a frame of the table by writing its changed pixels straight into the
// window's backing store and flushing them to the screen, without a widget
// repaint. A drag shows a frame at every display refresh, and a repaint of one
// rectangle costs Qt's dirty-region bookkeeping, a paint event and copies of
// its regions each time. The pixels written are exactly what the view's paint
// event would paint, so any later repaint of the view agrees with them.
//
// Writes the logical rectangle `area` of the table view `view` from `picture`
// (over `table`) and puts it on the screen. False where only a repaint can
// show it the same (another pixel ratio, a hidden window, a widget over the
// table...); the caller repaints `area` then.
bool writeFrame(QWidget& view, const WindowPicture& picture, const QRect& area, const Bitmap* table);
