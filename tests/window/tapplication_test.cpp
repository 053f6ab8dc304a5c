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
    QStringList reported;
    application().setErrorReporter([&reported](const QString &message) { reported << message; });
    FailingReceiver receiver;
    bool laterEventRan = false;

    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTimer::singleShot(0, [&laterEventRan] { laterEventRan = true; });

    EXPECT_TRUE(QTest::qWaitFor([&] { return laterEventRan; }, WaitLimitMs));
    EXPECT_EQ(reported, QStringList{"No timers available"});
    application().setErrorReporter({});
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
    QStringList reported;
    application().setErrorReporter([&reported](const QString &message) { reported << message; });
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
    EXPECT_TRUE(reported.isEmpty());
    application().setErrorReporter({});
}

// Without its window there is nothing to play: the error is shown once as a
// handler's would be, said on stderr for a start from a terminal, and the
// program ends with status 1 instead of being torn down.
TEST(TApplicationRun, AnErrorWhileTheWindowIsMadeIsShownSaidAndEndsWithOne)
{
    QStringList reported;
    application().setErrorReporter([&reported](const QString &message) { reported << message; });
    testing::internal::CaptureStderr();

    const int status = application().Run([] { return std::make_unique<FailingForm>(); });

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kriblo: No timers available\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(reported, QStringList{"No timers available"});
    application().setErrorReporter({});
}
