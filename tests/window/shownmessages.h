#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

// The message boxes the application shows while this lives, as the player
// sees them: each one's text is noted as it appears, and the box is closed
// from its own event loop as the player's click would, so the program goes on.
class ShownMessages : public QObject
{
public:
    ShownMessages() { QApplication::instance()->installEventFilter(this); }
    ~ShownMessages() override { QApplication::instance()->removeEventFilter(this); }

    const QStringList &texts() const { return m_texts; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show) {
            m_texts << box->text();
            const QPointer<QMessageBox> shown(box);
            QMetaObject::invokeMethod(
                this,
                [shown] {
                    if (!shown)
                        return;
                    if (QAbstractButton *ok = shown->button(QMessageBox::Ok))
                        ok->click();
                    else
                        shown->reject();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QStringList m_texts;
};
