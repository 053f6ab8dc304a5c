#include "tapplication.h"

#include <QMessageBox>

#include <exception>

namespace {

void showErrorBox(const QString &message)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_reportError(showErrorBox)
{
    setApplicationName(QStringLiteral("Kriblo"));
}

void TApplication::setErrorReporter(ErrorReporter reporter)
{
    m_reportError = reporter ? std::move(reporter) : showErrorBox;
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        m_reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        m_reportError(QStringLiteral("Unknown error"));
    }
    return false;
}
