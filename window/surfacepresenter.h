#pragma once

#include "canvas.h"
#include "xcbwindowwriter.h"

#include <QObject>
#include <QPointer>
#include <QRegion>

class QPaintDevice;
class QPainter;
class QWidget;
class QWindow;

// Puts what changed on the canvas onto the window at once, by the cheapest
// way the platform offers: straight into the X window, else into the
// window's backing store, else through a repaint. Paints the window from the
// canvas when the window asks for it.
class SurfacePresenter : public QObject
{
public:
    SurfacePresenter(QWidget &window, Canvas &canvas);

    void showChanges();
    void paint(QPainter &painter, const QRegion &area) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchExposes(QWindow &window);
    void catchUpBackingStore();
    bool copySurface(QPaintDevice &device, const QRegion &area) const;

    QWidget &m_window;
    Canvas &m_canvas;
    XcbWindowWriter m_writer;
    QPointer<QWindow> m_watchedWindow;
    // Set while the window shows changes the backing store has not had.
    bool m_backingStoreBehind = false;
};
