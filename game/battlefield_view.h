#pragma once
// What the game's operations (a shot, a drive, the computer's turn, a shop visit) need of
// the battlefield window: its picture and pacing, and the few displays they write. The
// window implements it; the operations know nothing else of the window, so that they sit
// below it and the window's handlers call down into them.
#include "battlefield/canvas.h"

#include <QString>

class QWidget;

class BojistePohled {
public:
    virtual ~BojistePohled() = default;

    // The picture, shown at once; the UI thread's sleep; the anti-freeze; the whole
    // window repainted. Each animation step goes through these, so that a window closed
    // mid-action finishes that action at once, unseen.
    virtual Canvas& platno() = 0;
    // The window itself, as the owner of the windows an operation opens over it.
    virtual QWidget* okno() = 0;
    virtual void ukaz() = 0;
    virtual void pauza(int ms) = 0;
    virtual void zpracuj_zpravy() = 0;
    virtual void obnov_okno() = 0;

    // A close has been asked for: the running action finishes unseen (no pause, no
    // message handling, no drawing), no new action starts and no player gets the
    // controls again; the window closes as soon as no action runs.
    virtual bool zavira_se() const = 0;
    // The eight battle controls of both players off.
    virtual void vypni_ovladani() = 0;
    // Player p's angle, power and weapon controls and the shop button on; with `pal`
    // the fire button too, and it takes the focus.
    virtual void povol_ovladani(int p, bool pal) = 0;
    virtual bool pal_ma_fokus() const = 0;
    // What a screen reader reads with the fire button: the state of the battle.
    virtual void popis_tahu(const QString& text) = 0;

    // The info line over the top-left corner of the picture. Its text comes on the screen
    // when it is repainted, which a shot and a drive do whether or not the text changed.
    virtual void nastav_info(const QString& text) = 0;
    virtual void prekresli_info() = 0;
    virtual void ukaz_info(bool viditelna) = 0;
    // Tells a screen reader what a sighted player sees happen; nothing on the screen changes.
    virtual void ohlas(const QString& text) = 0;

    // Player p's status panel. Every number a label shows (money, counts, points, the
    // angle and the power) is on the screen as soon as it is set, also in the middle of
    // an action; the gauges keep to their ranges, read back what they show and come on
    // the screen with the window's next paint, as the wind indicator does.
    virtual QString jmeno(int p) const = 0;
    // The money label is read back by the shop as the player's credits.
    virtual int penize(int p) const = 0;
    virtual void nastav_penize(int p, int penize) = 0;
    virtual int energie(int p) const = 0;
    virtual void nastav_energii(int p, int hodnota) = 0;
    virtual int nafta(int p) const = 0;
    virtual void nastav_naftu(int p, int hodnota) = 0;
    // The count of a kind 1..4 (kind 0, the basic shell, shows "-").
    virtual int naboje(int p, int druh) const = 0;
    virtual void nastav_naboje(int p, int druh, int pocet) = 0;
    // Only the count of that kind in view.
    virtual void ukaz_naboje(int p, int druh) = 0;
    virtual void nastav_body(int p, int body) = 0;
    virtual void nastav_vitr(const QString& text) = 0;

    // The aiming controls set from code, as the computer does. A scroll-bar position that
    // changes runs its change handler; a weapon chosen here runs no select handler.
    virtual bool ovladani_povoleno(int p) const = 0;
    virtual void vyber_zbran(int p, int druh) = 0;
    virtual int poloha_uhlu(int p) const = 0;
    virtual void nastav_polohu_uhlu(int p, int poloha) = 0;
    virtual void nastav_popisek_uhlu(int p, int uhel) = 0;
    virtual void nastav_polohu_sily(int p, int poloha) = 0;
    virtual void nastav_popisek_sily(int p, int sila) = 0;
};

// A status label's text as a whole number, as the view and the shop read their labels:
// decimals are cut off, anything else is 0.
int cele_cislo(const QString& text);

// The newest battlefield: the one a shop opened without one of its own works on.
extern BojistePohled* posledni_bojiste;
