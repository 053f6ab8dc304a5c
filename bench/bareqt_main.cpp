// The reference for start-up and memory: the least a Qt 6 program needs to
// show a 400 x 400 window.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(400, 400);
    window.show();
    return application.exec();
}
