// The battlefield window as the game's operations see it: each call is one control of
// the window, written or read.
#include "game/tarvana_hra.h"

#include <initializer_list>

// Repaints at once instead of scheduling an update, so a label set mid-animation is on the screen
// before the next pause; while zavrit_po_akci_ is set nothing is painted.
void Tform_hra::ukaz_hned(QWidget* w)
{
    // A closing window's action runs on unseen.
    if (!zavrit_po_akci_)
        w->repaint();
}

void Tform_hra::vypni_ovladani()
{
    // Each pointer is cast to QWidget* so the initializer list has one element type; all eight
    // controls go off whichever player's turn it is.
    for (QWidget* w : {static_cast<QWidget*>(btn_pal), static_cast<QWidget*>(btn_obchod),
                       static_cast<QWidget*>(cmb_zbran1), static_cast<QWidget*>(cmb_zbran2),
                       static_cast<QWidget*>(scr_sila1), static_cast<QWidget*>(scr_sila2),
                       static_cast<QWidget*>(scr_uhel1), static_cast<QWidget*>(scr_uhel2)})
        w->setEnabled(false);
}

void Tform_hra::povol_ovladani(int p, bool pal)
{
    // Only player p's controls come on; the other player's stay as they were. The shop button is
    // one for both players.
    scr_uhel(p)->setEnabled(true);
    scr_sila(p)->setEnabled(true);
    cmb_zbran(p)->setEnabled(true);
    btn_obchod->setEnabled(true);
    if (pal) {
        btn_pal->setEnabled(true);
        btn_pal->setFocus();
    }
}

bool Tform_hra::pal_ma_fokus() const { return focusWidget() == btn_pal; }
void Tform_hra::popis_tahu(const QString& text) { btn_pal->setAccessibleDescription(text); }

void Tform_hra::nastav_info(const QString& text) { lbl_infotext->setText(text); }
void Tform_hra::prekresli_info() { ukaz_hned(lbl_infotext); }
void Tform_hra::ukaz_info(bool viditelna) { lbl_infotext->setVisible(viditelna); }

QString Tform_hra::jmeno(int p) const { return lbl_jmeno(p)->text(); }
// Money lives only in the label's text and is parsed back with cele_cislo, so a label holding
// anything but a number reads as 0.
int Tform_hra::penize(int p) const { return cele_cislo(lbl_penize(p)->text()); }

void Tform_hra::nastav_penize(int p, int penize)
{
    lbl_penize(p)->setNum(penize);
    ukaz_hned(lbl_penize(p));
}

int Tform_hra::energie(int p) const { return cgg_energie(p)->progress(); }
void Tform_hra::nastav_energii(int p, int hodnota) { cgg_energie(p)->setProgress(hodnota); }
int Tform_hra::nafta(int p) const { return cgg_nadrz(p)->progress(); }
void Tform_hra::nastav_naftu(int p, int hodnota) { cgg_nadrz(p)->setProgress(hodnota); }
int Tform_hra::naboje(int p, int druh) const { return cele_cislo(lbl_naboje(p, druh)->text()); }

void Tform_hra::nastav_naboje(int p, int druh, int pocet)
{
    lbl_naboje(p, druh)->setNum(pocet);
    ukaz_hned(lbl_naboje(p, druh));
}

void Tform_hra::ukaz_naboje(int p, int druh)
{
    // Hides each kind's label from zakladni_strela up to pocet_zbrani except druh's, so only
    // druh's count stays visible.
    for (int k = zakladni_strela; k < pocet_zbrani; ++k)
        lbl_naboje(p, k)->setVisible(k == druh);
    ukaz_hned(lbl_naboje(p, druh));
}

void Tform_hra::nastav_body(int p, int body)
{
    lbl_stav(p)->setNum(body);
    ukaz_hned(lbl_stav(p));
}

void Tform_hra::nastav_vitr(const QString& text) { lbl_vitr->setText(text); }

// The weapon combo's enabled state stands for the whole set, since povol_ovladani and
// vypni_ovladani always switch it together with the scroll bars.
bool Tform_hra::ovladani_povoleno(int p) const { return cmb_zbran(p)->isEnabled(); }
void Tform_hra::vyber_zbran(int p, int druh) { cmb_zbran(p)->setCurrentIndex(druh); }
int Tform_hra::poloha_uhlu(int p) const { return scr_uhel(p)->value(); }
void Tform_hra::nastav_polohu_uhlu(int p, int poloha) { scr_uhel(p)->setValue(poloha); }

void Tform_hra::nastav_popisek_uhlu(int p, int uhel)
{
    lbl_uhel(p)->setNum(uhel);
    ukaz_hned(lbl_uhel(p));
}

void Tform_hra::nastav_polohu_sily(int p, int poloha) { scr_sila(p)->setValue(poloha); }

void Tform_hra::nastav_popisek_sily(int p, int sila)
{
    lbl_sila(p)->setNum(sila);
    ukaz_hned(lbl_sila(p));
}
