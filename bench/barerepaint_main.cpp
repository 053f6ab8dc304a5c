// The least a Qt widget does to show a change 25 times a second: a precise
// 40 ms timer repainting one 11 x 11 square, with Qt's defaults throughout.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Square : public QWidget
{
public:
    int step = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(area(), step % 2 ? Qt::black : Qt::white);
    }

public:
    QRect area() const { return QRect(step % 380, 10, 11, 11); }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Square square;
    square.setWindowTitle(QStringLiteral("Bare Qt repaint"));
    square.resize(400, 400);
    square.show();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&square] {
        ++square.step;
        square.update(square.area());
    });
    timer.start(40);
    return application.exec();
}
