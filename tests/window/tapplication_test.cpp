#include "testapplication.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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

    EXPECT_TRUE(QTest::qWaitFor([&] { return laterEventRan; }, 5000));
    EXPECT_EQ(reported, QStringList{"No timers available"});
    application().setErrorReporter({});
}
