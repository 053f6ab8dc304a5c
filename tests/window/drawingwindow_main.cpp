// The Linux layer's test program for the picture: a window of the game's
// 400 x 400, drawn by the fixed drawing script through the layer's own
// services and shown by its own presenter, at the screen's pixel ratio.
#include "drawingscript.h"
#include "idletimer.h"
#include "picturepresenter.h"
#include "widgetservices.h"
#include "windowgeometry.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class DrawingWindow : public QWidget
{
public:
    DrawingWindow()
    {
        setWindowTitle(QStringLiteral("Kriblo drawing"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(ClientWidth, ClientHeight);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        resizePicture();
        if (!m_drawn) {
            m_drawn = true;
            m_picture.makePixels();
            drawTheScript(m_services);
            m_picture.takeChanges();
        }
        QPainter painter(this);
        m_presenter.paint(painter, event->region());
    }

private:
    void resizePicture()
    {
        m_picture.resize(pictureSizeAt(width(), height(), devicePixelRatioF()));
    }

    IdleTimer m_idle;
    StepTimer m_timer{m_idle};
    Picture m_picture{PixelLayout::Xrgb32};
    WidgetServices m_services{*this, m_picture, m_timer};
    PicturePresenter m_presenter{*this, m_picture};
    bool m_drawn = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    DrawingWindow window;
    window.show();
    return application.exec();
}
