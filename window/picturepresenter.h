#pragma once

#include "picture.h"
#include "xcbwindowwriter.h"

#include <QObject>
#include <QPointer>
#include <QRegion>

class QImage;
class QPaintDevice;
class QPainter;
class QWidget;
class QWindow;

// Puts what changed in the picture onto the window at once: straight into
// the X window where Qt runs on X11, else into the window's backing store;
// while the window is not exposed, it asks Qt to repaint there. Paints the
// window from the picture when the window asks for it.
class PicturePresenter : public QObject
{
public:
    PicturePresenter(QWidget &window, Picture &picture);

    void showChanges();
    // Makes the picture's pixels, if they were not, to paint from.
    void paint(QPainter &painter, const QRegion &area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The picture's own pixels, seen as a QImage at the picture's pixel ratio.
    QImage image();
    // The screen's pixels as the widget's logical ones, out to whole pixels.
    QRegion logical(const std::vector<PixelRect> &pixels) const;
    void watchExposes(QWindow &window);
    void catchUpBackingStore();
    void putInto(QPaintDevice &device, const QRegion &area);

    QWidget &m_window;
    Picture &m_picture;
    XcbWindowWriter m_writer;
    QPointer<QWindow> m_watchedWindow;
    // Set while the window shows changes the backing store has not had.
    bool m_backingStoreBehind = false;
};
