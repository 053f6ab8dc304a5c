/*
 * Runs the program around one window and turns exceptions into message boxes. Run gives StartUp
 * two callbacks: one makes the form and stays in exec(), the other reports a failure. While events
 * flow, notify catches what handlers let out; it and HandleException both end in report.
 */
#include "tapplication.h"

#include "startup.h"

#include <QMessageBox>
#include <QWidget>

#include <cstdio>

namespace {

void showErrorBox(const QString &message)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Kriblo"));
}

void TApplication::HandleException()
{
    // With no TApplication the exception goes on to the caller; the bare throw needs one in
    // flight.
    if (!dynamic_cast<TApplication *>(QCoreApplication::instance()))
        throw;
    report(std::current_exception());
}

int TApplication::Run(const FormMaker &createForm)
{
    return StartUp(
        [this, &createForm] {
            // Owned by this scope, so the form is destroyed before the application object.
            const std::unique_ptr<QWidget> form = createForm();
            form->show();
            return exec();
        },
        [](const std::string &message) {
            std::fprintf(stderr, "kriblo: %s\n", message.c_str());
            showErrorBox(QString::fromStdString(message));
        });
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
    showErrorBox(QString::fromStdString(describeError(error)));
}
