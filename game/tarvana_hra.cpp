// The battlefield window at play: the pacing of its actions, a close put off until the
// running one ends, and the aiming controls' handlers.
#include "game/tarvana_hra.h"

#include "battlefield/drawing.h"
#include "game/platform.h"
#include "game/round_rules.h"
#include "game/screen_reader.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

Tform_hra* form_hra = nullptr;

void Tform_hra::ukaz()
{
    if (!zavrit_po_akci_)
        img_krajina->show_now();
}

void Tform_hra::pauza(int ms)
{
    if (zavrit_po_akci_)
        return;
    if (!QAccessible::isActive()) {
        platform::sleep_ms(ms);
        return;
    }
    // A screen reader asks the window about what it announces and gives up on a window
    // that leaves it without an answer for 800 ms, as a long pause would. Its questions
    // are answered between slices of the pause; nothing else is handled meanwhile: no
    // input, no painting, no timer.
    for (int zbyva = ms; zbyva > 0; zbyva -= 100) {
        platform::sleep_ms(std::min(zbyva, 100));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
}

void Tform_hra::zpracuj_zpravy()
{
    if (!zavrit_po_akci_)
        platform::process_messages();
}

void Tform_hra::obnov_okno()
{
    if (!zavrit_po_akci_ && isVisible())
        repaint();
}

Tform_hra::Akce::Akce(Tform_hra& f) : f_(f) { ++f_.hloubka_akci_; }

Tform_hra::Akce::~Akce()
{
    if (--f_.hloubka_akci_ == 0 && f_.zavrit_po_akci_)
        f_.zavri_po_akci();
}

void Tform_hra::zavri_po_akci()
{
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        // A close put off once more (an action started before this came round) is
        // carried out when that action ends.
        if (!bezi_akce())
            close();
    });
}

void Tform_hra::closeEvent(QCloseEvent* e)
{
    if (hloubka_akci_ > 0) {
        // Finish the running action unseen and close right after it. The request stays
        // until the window is closed: whatever runs next honours it.
        zavrit_po_akci_ = true;
        e->ignore();
        return;
    }
    FormClose();
    QDialog::closeEvent(e);
}

void Tform_hra::keyPressEvent(QKeyEvent* e)
{
    // Escape would reject the dialog behind the game's back; the close box ends a game.
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Tform_hra::scr_uhel1Change()
{
    kresli_tank(platno(), 0, barva_nebe);
    hrac[0].uhel = 90 - scr_uhel1->value();
    kresli_tank(platno(), 0, 0);
    ukaz();
    lbl_uhel1->setNum(hrac[0].uhel);
}

void Tform_hra::scr_uhel2Change()
{
    kresli_tank(platno(), 1, barva_nebe);
    hrac[1].uhel = std::abs(scr_uhel2->value() - 90) + 90;
    kresli_tank(platno(), 1, 0);
    ukaz();
    lbl_uhel2->setNum(scr_uhel2->value());
}

namespace {

void zmena_sily(Tform_hra& f, int p)
{
    hrac[p].sila = f.scr_sila(p)->value();
    f.lbl_sila(p)->setNum(hrac[p].sila);
}

void vyber_zbrane(Tform_hra& f, int p)
{
    hrac[p].zbran = f.cmb_zbran(p)->currentIndex();
    f.btn_pal->setEnabled(muze_strilet(hrac[p]));
    for (int k = 0; k < pocet_zbrani; ++k)
        f.lbl_naboje(p, k)->setVisible(k == hrac[p].zbran);
}

} // namespace

void Tform_hra::scr_sila1Change() { zmena_sily(*this, 0); }
void Tform_hra::scr_sila2Change() { zmena_sily(*this, 1); }
void Tform_hra::cmb_zbran1Select() { vyber_zbrane(*this, 0); }
void Tform_hra::cmb_zbran2Select() { vyber_zbrane(*this, 1); }

void Tform_hra::ohlas(const QString& text) { ::ohlas(this, text); }

bool Tform_hra::focusNextPrevChild(bool next)
{
    // A control disabled with the focus would pass it along the Tab chain, through controls
    // disabled a moment later, and a screen reader reads out each. While a shot or a drive
    // runs the picture holds the focus, until the turn gives it to the fire button.
    if (QWidget* w = focusWidget(); w && !w->isEnabled()) {
        img_krajina->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QDialog::focusNextPrevChild(next);
}
