#include "shownmessages.h"
#include "testapplication.h"
#include "waitlimit.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Throws from its event handler, as a game operation may on a failed timer write.
class FailingReceiver : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("No timers available");
        return QObject::event(event);
    }
};

} // namespace

TEST(TApplication, ReportsAnErrorFromAHandlerAndTheLoopGoesOn)
{
    const ShownMessages shown;
    FailingReceiver receiver;
    bool laterEventRan = false;

    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTimer::singleShot(0, [&laterEventRan] { laterEventRan = true; });

    EXPECT_TRUE(QTest::qWaitFor([&] { return laterEventRan; }, WaitLimitMs));
    EXPECT_EQ(shown.texts(), QStringList{"No timers available"});
}

namespace {

// A main window whose making fails, as a refused first start of Timer1 would.
class FailingForm : public QWidget
{
public:
    FailingForm() { throw std::runtime_error("No timers available"); }
};

} // namespace

// The path main() takes: the window is made, shown, and the loop runs
// until it is told to end.
TEST(TApplicationRun, ShowsTheMainWindowAndRunsTheLoop)
{
    const ShownMessages shown;
    bool shownWhileRunning = false;
    QWidget *made = nullptr;
    QTimer::singleShot(0, [&] {
        shownWhileRunning = made && made->isVisible();
        QCoreApplication::exit(0);
    });

    const int status = application().Run([&made] {
        auto form = std::make_unique<QWidget>();
        made = form.get();
        return form;
    });

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_TRUE(shown.texts().isEmpty());
}

// Without its window there is nothing to play: the error is shown once as a
// handler's would be, said on stderr for a start from a terminal, and the
// program ends with status 1 instead of being torn down.
TEST(TApplicationRun, AnErrorWhileTheWindowIsMadeIsShownSaidAndEndsWithOne)
{
    const ShownMessages shown;
    // Qt's own notes, such as the offscreen platform's on showing the box,
    // are not the program's words.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    testing::internal::CaptureStderr();

    const int status = application().Run([] { return std::make_unique<FailingForm>(); });

    const std::string said = testing::internal::GetCapturedStderr();
    qInstallMessageHandler(previous);
    EXPECT_EQ(said, "kriblo: No timers available\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(shown.texts(), QStringList{"No timers available"});
}
