#include "tapplication.h"

#include <QMessageBox>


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

void TApplication::HandleException()
{
    auto *application = dynamic_cast<TApplication *>(QCoreApplication::instance());
    if (!application)
        throw;
    application->report(std::current_exception());
}

// The last line of defence, for handlers that do not catch their own errors.
bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report(std::current_exception());
    }
    return false;
}

void TApplication::report(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        m_reportError(QString::fromLocal8Bit(exception.what()));
    } catch (...) {
        m_reportError(QStringLiteral("Unknown error"));
    }
}
