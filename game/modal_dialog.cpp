/*
 * Runs a dialog modally in a local event loop and hands back its result once the dialog finishes,
 * is hidden or is destroyed, or 0 if it was destroyed. Two stack-owned event filters live only for
 * the call: one on the dialog quits the loop on Hide, one on the owner window restores the dialog
 * when it was minimised.
 */
#include "game/modal_dialog.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>

namespace {

// Ends the wait when the window is hidden, however that came about.
class KonecPriSkryti final : public QObject {
public:
    explicit KonecPriSkryti(QEventLoop& smycka) : smycka_(smycka) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            smycka_.quit();
        // Returning false lets the dialog handle its own Hide as usual.
        return false;
    }

private:
    QEventLoop& smycka_;
};

// Brings a minimised modal window back when its owner comes to the front.
class VratPriAktivaci final : public QObject {
public:
    explicit VratPriAktivaci(QDialog& d) : d_(&d) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::WindowActivate:
        case QEvent::Show:
        case QEvent::WindowStateChange:
            // Queued with the dialog as context: the restore runs after the owner's own event is
            // handled, and is dropped if the dialog is gone by then.
            if (d_ && d_->isVisible() && d_->isMinimized())
                QMetaObject::invokeMethod(
                    d_,
                    [d = d_.data()] {
                        d->showNormal();
                        d->raise();
                        d->activateWindow();
                    },
                    Qt::QueuedConnection);
            break;
        default: break;
        }
        return false;
    }

private:
    QPointer<QDialog> d_;
};

} // namespace

int spust_modalne(QDialog& d, QWidget* vlastnik)
{
    // A modality already set, such as window-modal, is kept.
    if (d.windowModality() == Qt::NonModal)
        d.setWindowModality(Qt::ApplicationModal);
    // The caller gets 0 if the dialog is hidden without done() setting a result.
    d.setResult(0);
    // Detects the dialog being deleted during the wait, after which it must not be touched.
    QPointer<QDialog> okno(&d);
    QEventLoop smycka;
    KonecPriSkryti hlidac(smycka);
    d.installEventFilter(&hlidac);
    VratPriAktivaci navrat(d);
    QPointer<QWidget> majitel(vlastnik ? vlastnik->window() : nullptr);
    if (majitel) {
        // winId() creates both native windows, so that windowHandle() is non-null when the owner
        // is made the dialog's transient parent.
        d.winId();
        majitel->winId();
        d.windowHandle()->setTransientParent(majitel->windowHandle());
        majitel->installEventFilter(&navrat);
    }
    QObject::connect(&d, &QDialog::finished, &smycka, &QEventLoop::quit);
    QObject::connect(&d, &QObject::destroyed, &smycka, &QEventLoop::quit);
    d.show();
    // show() can run handlers that close or delete the dialog at once; the loop is entered only
    // while it is still there and visible, since nothing else would quit it.
    if (okno && d.isVisible())
        smycka.exec(QEventLoop::DialogExec);
    if (majitel)
        majitel->removeEventFilter(&navrat);
    // Destroyed during the wait: its filters went with it and there is no result to read.
    if (!okno)
        return 0;
    d.removeEventFilter(&hlidac);
    return d.result();
}
