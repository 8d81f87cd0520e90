/*
 * A timer polls for the active modal dialog, since a modal dialog's own event loop blocks its
 * caller but still delivers timer events.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace ModalDriver {

void WhenModalOpens(std::function<void(QDialog& dialog)> action, int timeoutMs)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, timeoutMs, action = std::move(action)]() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        *waited += poll->interval();
        if (!dialog) {
            // With the default limit, the 1000th empty tick makes 10000 and still waits; the next
            // one gives up.
            if (*waited > timeoutMs) {
                poll->deleteLater();
                QTest::qFail("no modal dialog opened", __FILE__, __LINE__);
            }
            return;
        }
        // Stopped first, or an action that runs an event loop could be called again.
        poll->stop();
        poll->deleteLater();
        // Becomes null if the action destroys the dialog.
        QPointer<QDialog> open(dialog);
        action(*dialog);
        QTimer::singleShot(timeoutMs, [open]() {
            if (open && open->isVisible()) {
                open->reject();
                QTest::qFail("the dialog was left open", __FILE__, __LINE__);
            }
        });
    });
    poll->start();
}

}  // namespace ModalDriver
