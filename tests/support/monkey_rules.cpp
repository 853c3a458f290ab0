// The monkey's rule checks (monkey_parts.h) and the game state they compare.
#include "game/sky_picture.h"
#include "tests/support/monkey_parts.h"

#include "game/turns.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace monkey {

namespace {

// Counts visible modal top-level windows; check() allows at most three.
int modal_windows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible() && w->isModal();
    return n;
}

} // namespace

// Copies the global players, heightmap, crate column and turn at this moment.
Snapshot Snapshot::now()
{
    Snapshot s;
    s.h = {hrac[0], hrac[1]};
    s.v = vysky;
    s.bonus = bonus_x;
    s.tah = na_tahu;
    return s;
}

// Checks player 1's fields, then player 2's, in the listed order and stops at the first
// difference, e.g. "hrac[0].nafta 40 -> 30"; the crate, the turn and the heightmap follow, the
// heightmap reported only as changed. Ammunition kinds 1 to 4 are compared.
std::string Snapshot::difference(const Snapshot& o) const
{
    std::ostringstream d;
    for (int p = 0; p < 2; ++p) {
        const PlayerState& a = h[p];
        const PlayerState& b = o.h[p];
        const std::pair<const char*, std::pair<int, int>> pole[] = {
            {"penize", {a.penize, b.penize}},
            {"energie", {a.energie, b.energie}},
            {"nafta", {a.nafta, b.nafta}},
            {"stav", {a.stav, b.stav}},
            {"x", {a.x, b.x}},
            {"y", {a.y, b.y}},
            {"naboje[1]", {a.naboje[1], b.naboje[1]}},
            {"naboje[2]", {a.naboje[2], b.naboje[2]}},
            {"naboje[3]", {a.naboje[3], b.naboje[3]}},
            {"naboje[4]", {a.naboje[4], b.naboje[4]}},
        };
        for (const auto& [jmeno, hodnoty] : pole)
            if (hodnoty.first != hodnoty.second) {
                d << "hrac[" << p << "]." << jmeno << " " << hodnoty.first << " -> "
                  << hodnoty.second;
                return d.str();
            }
    }
    if (bonus != o.bonus)
        d << "bonus_x " << bonus << " -> " << o.bonus;
    else if (tah != o.tah)
        d << "na_tahu " << tah << " -> " << o.tah;
    else if (v != o.v)
        d << "vysky changed";
    return d.str();
}

// Parses each label with cele_cislo; naboje[0] stays 0, and kinds 1 to 4 map to the medium, large,
// mini and mega labels.
ShopView ShopView::of(const Tform_obchod& o)
{
    ShopView v;
    v.kredit = cele_cislo(o.lbl_stav_kredit->text());
    v.energie = cele_cislo(o.lbl_stav_energie->text());
    v.nafta = cele_cislo(o.lbl_stav_nafta->text());
    v.naboje[1] = cele_cislo(o.lbl_naboje_stredni->text());
    v.naboje[2] = cele_cislo(o.lbl_naboje_velka->text());
    v.naboje[3] = cele_cislo(o.lbl_naboje_mini->text());
    v.naboje[4] = cele_cislo(o.lbl_naboje_mega->text());
    return v;
}

// session_budget is events / 8 clamped to 60..300: 1000 events give 125, 200 give 60, 5000 give
// 300. goal is seed % 6, e.g. seed 13 picks {1, 1}.
RunState::RunState(std::uint32_t seed, long events)
    : budget(events), session_budget(std::clamp<long>(events / 8, 60, 300)),
      goal(static_cast<int>(seed % game_types.size()))
{
}

// After 30 findings further ones are dropped; each finding carries the trail as it stands when it
// is recorded.
void RunState::fail(const std::string& what)
{
    if (report.findings.size() >= 30)
        return;
    std::ostringstream s;
    s << what << "\n    after:";
    for (const std::string& t : trail)
        s << "\n      " << t;
    report.findings.push_back(s.str());
}

void RuleChecks::expect(bool ok, const std::string& what)
{
    if (!ok)
        run_.fail(what);
}

// Ranges hold for both players at every check; power and angle ranges only once round_seen is set.
void RuleChecks::check()
{
    ++run_.report.checks;
    for (int p = 0; p < 2; ++p) {
        const PlayerState& h = hrac[p];
        const std::string kdo = "hrac[" + std::to_string(p) + "].";
        for (int k = stredni_strela; k < pocet_zbrani; ++k)
            expect(h.naboje[k] >= 0,
                   kdo + "naboje[" + std::to_string(k) + "] = " + std::to_string(h.naboje[k]));
        expect(h.nafta >= 0 && h.nafta <= plna_nadrz, kdo + "nafta " + std::to_string(h.nafta));
        expect(h.energie <= plna_energie, kdo + "energie " + std::to_string(h.energie));
        if (run_.round_seen) {
            expect(h.sila >= 10 && h.sila <= 200, kdo + "sila " + std::to_string(h.sila));
            const bool uhel_ok =
                p == 0 ? h.uhel >= 5 && h.uhel <= 90 : h.uhel >= 90 && h.uhel <= 175;
            expect(uhel_ok, kdo + "uhel " + std::to_string(h.uhel));
        }
    }
    // Player 1 is always a human, and so is player 2 in a game of two.
    expect(hrac[0].penize >= 0, "player 1's credits " + std::to_string(hrac[0].penize));
    // Player 2's credits are checked only with a game open and two humans.
    if (run_.game && typ_hry == dva_hraci)
        expect(hrac[1].penize >= 0, "player 2's credits " + std::to_string(hrac[1].penize));
    expect(vitr >= -5 && vitr <= 5, "vitr " + std::to_string(vitr));
    if (run_.round_seen) {
        // Every column from 0 to W inclusive must lie between 250 and H; only the first bad column
        // is reported.
        for (int c = 0; c <= W; ++c)
            if (vysky[c] < 250 || vysky[c] > H) {
                run_.fail("vysky[" + std::to_string(c) + "] = " + std::to_string(vysky[c]));
                break;
            }
    }
    // The global action flag may be set only while the battlefield reports a running action.
    if (!form_hra || !form_hra->bezi_akce())
        expect(!probiha_akce, "probiha_akce set while no action runs");
    expect(modal_windows() <= 3, "more than three modal windows open");
    // Gauges and count labels are checked only once the game has started.
    if (form_hra && form_hra->isVisible() && form_hra->hra_zacala()) {
        Tform_hra& f = *form_hra;
        for (int p = 0; p < 2; ++p) {
            const Gauge* e = f.cgg_energie(p);
            const Gauge* n = f.cgg_nadrz(p);
            expect(e->progress() >= 0 && e->progress() <= plna_energie, "energy gauge");
            expect(n->progress() >= 0 && n->progress() <= plna_nadrz, "fuel gauge");
            for (int k = stredni_strela; k < pocet_zbrani; ++k)
                expect(cele_cislo(f.lbl_naboje(p, k)->text()) >= 0, "a negative count shown");
        }
    }
    if (quiet())
        check_quiet(*form_hra);
}

bool RuleChecks::quiet() const
{
    Tform_hra* f = form_hra;
    // Quiet means the battlefield being played is visible, started, has its sky, runs no action,
    // is not closing, no input pump is running, and it is itself the active modal widget, so no
    // box or shop sits above it.
    return f && f == run_.game && f->isVisible() && f->hra_zacala() && nebe && !f->bezi_akce()
           && !probiha_akce && !f->zavira_se() && run_.in_pump == 0
           && QApplication::activeModalWidget() == f;
}

// The strict comparisons here run only when quiet() holds; their baseline is the previous quiet
// check.
void RuleChecks::check_quiet(Tform_hra& f)
{
    ++run_.report.quiet_checks;
    const Snapshot ted = Snapshot::now();
    if (typ_hry == proti_pocitaci)
        expect_eq(na_tahu, 0, "the computer's turn is not over");
    const int aktivni = na_tahu;
    for (int p = 0; p < 2; ++p) {
        const PlayerState& h = hrac[p];
        const std::string kdo = "player " + std::to_string(p + 1) + " ";
        // A player stands one above column x - 15, clamped to 0..W: at x = 100, y must be
        // vysky[85] + 1.
        expect_eq(h.y, vysky[static_cast<std::size_t>(std::clamp(h.x - 15, 0, W))] + 1,
                  kdo + "does not stand on its centre column at x " + std::to_string(h.x));
        if (p == 0)
            expect(h.x >= 40 && h.x <= 298, kdo + "x " + std::to_string(h.x));
        else
            expect(h.x >= 492 && h.x <= W, kdo + "x " + std::to_string(h.x));
        expect(h.energie > 0, kdo + "has no energy, but no new round began");
        expect_eq(f.lbl_penize(p)->text().toStdString(), std::to_string(h.penize),
                  kdo + "money label");
        expect_eq(f.cgg_energie(p)->progress(), std::clamp(h.energie, 0, plna_energie),
                  kdo + "energy gauge");
        expect_eq(f.cgg_nadrz(p)->progress(), h.nafta, kdo + "fuel gauge");
        expect_eq(f.lbl_stav(p)->text().toStdString(), std::to_string(h.stav), kdo + "score label");
        for (int k = stredni_strela; k < pocet_zbrani; ++k)
            expect_eq(f.lbl_naboje(p, k)->text().toStdString(), std::to_string(h.naboje[k]),
                      kdo + "count label " + std::to_string(k));
        expect_eq(f.lbl_sila(p)->text().toStdString(), std::to_string(h.sila), kdo + "power label");
        expect_eq(f.scr_sila(p)->value(), h.sila, kdo + "power bar");
        const bool clovek = p == 0 || typ_hry == dva_hraci;
        if (clovek) {
            // (The computer may fire at an angle its bar does not show.)
            const int uhel =
                p == 0 ? 90 - f.scr_uhel1->value() : std::abs(f.scr_uhel2->value() - 90) + 90;
            expect_eq(uhel, h.uhel, kdo + "angle bar");
            expect_eq(f.cmb_zbran(p)->currentIndex(), h.zbran, kdo + "weapon box");
            // Only the selected weapon's count label may be shown.
            for (int k = 0; k < pocet_zbrani; ++k)
                expect_eq(f.lbl_naboje(p, k)->isVisibleTo(&f), k == h.zbran,
                          kdo + "count label shown for kind " + std::to_string(k));
        }
        // Aim controls are enabled exactly for the human whose turn it is; a computer player's are
        // always off.
        const bool na_rade = clovek && p == aktivni;
        for (QWidget* w :
             {static_cast<QWidget*>(f.scr_uhel(p)), static_cast<QWidget*>(f.scr_sila(p)),
              static_cast<QWidget*>(f.cmb_zbran(p))})
            expect_eq(w->isEnabled(), na_rade, kdo + w->metaObject()->className() + " enabled");
    }
    // The shop and fire buttons are judged only during a human's turn.
    if (aktivni == 0 || typ_hry == dva_hraci) {
        expect(f.btn_obchod->isEnabled(), "the shop button is off during a human's turn");
        expect_eq(f.btn_pal->isEnabled(), muze_strilet(hrac[aktivni]),
                  "fire button enabled vs the selected weapon's stock");
    }
    // A crate must lie within 15..W - 16 and below 298 or above 492.
    if (bonus_x != 0)
        expect(bonus_x >= 15 && bonus_x <= W - 16 && (bonus_x < 298 || bonus_x > 492),
               "a crate at column " + std::to_string(bonus_x));

    if (run_.baseline_valid) {
        // A human's credits move only by the game's rules.
        for (int p = 0; p < 2; ++p) {
            if (p == 1 && typ_hry != dva_hraci)
                continue;
            // If this player shopped since the last quiet check, the shop's credit label is the
            // base: baseline 500, 300 left after shopping, 325 now gives a gain of 25, a valid
            // shot gain.
            const bool nakupoval = run_.since_quiet.shop && run_.shop && run_.shop_player == p;
            const int zaklad = nakupoval ? cele_cislo(run_.shop->lbl_stav_kredit->text())
                                         : run_.baseline.h[p].penize;
            const int zisk = hrac[p].penize - zaklad;
            std::ostringstream s;
            s << "player " << p + 1 << "'s credits " << zaklad << " -> " << hrac[p].penize;
            // A shot may add only multiples of 5, a drive only multiples of 1000, and nothing else
            // may change credits.
            if (run_.since_quiet.fire)
                expect(zisk >= 0 && zisk % 5 == 0, s.str() + " in a shot");
            else if (run_.since_quiet.drive)
                expect(zisk >= 0 && zisk % 1000 == 0, s.str() + " in a drive");
            else
                expect_eq(zisk, 0, s.str() + " with no shot or drive");
        }
        // Without a shot or a drive nothing but a purchase changes the game.
        if (!run_.since_quiet.fire && !run_.since_quiet.drive) {
            // The expected state is the baseline with the shopping player's values taken from the
            // shop window; any other change is a finding.
            Snapshot ocekavany = run_.baseline;
            if (run_.since_quiet.shop && run_.shop) {
                const ShopView v = ShopView::of(*run_.shop);
                PlayerState& h = ocekavany.h[static_cast<std::size_t>(run_.shop_player)];
                h.penize = v.kredit;
                h.energie = v.energie;
                h.nafta = v.nafta;
                for (int k = stredni_strela; k < pocet_zbrani; ++k)
                    h.naboje[k] = v.naboje[k];
            }
            const std::string zmena = ocekavany.difference(ted);
            expect(zmena.empty(), "changed without a shot or a drive: " + zmena);
        }
    }
    // Refreshing the baseline and clearing the flags here makes each comparison cover only the
    // inputs since the last quiet check.
    run_.baseline = ted;
    run_.baseline_valid = true;
    run_.since_quiet = {};
}

// pred is read before the input; the drop in credits names the purchase by its price, e.g. a drop
// equal to cena_strely[2] expects one more large shell and nothing else changed, and a drop of 0
// expects no change at all.
void RuleChecks::check_shop_event(Tform_obchod& o, const ShopView& pred)
{
    const ShopView po = ShopView::of(o);
    const int cena = pred.kredit - po.kredit;
    ShopView ocekavany = pred;
    ocekavany.kredit = po.kredit;
    bool znama_cena = cena == 0;
    for (int k = stredni_strela; k < pocet_zbrani; ++k)
        if (cena == cena_strely[k]) {
            ocekavany.naboje[k] += 1;
            znama_cena = true;
        }
    if (cena == cena_nafty) {
        expect(pred.nafta < plna_nadrz, "fuel bought into a full tank");
        // Fuel adds one portion, capped at a full tank.
        ocekavany.nafta = std::min(pred.nafta + davka_nafty, plna_nadrz);
        znama_cena = true;
    }
    if (cena == cena_energie) {
        expect(pred.energie < plna_energie, "energy bought at full energy");
        ocekavany.energie = std::min(pred.energie + davka_energie, plna_energie);
        znama_cena = true;
    }
    // The values are compared only when the price matched something.
    expect(znama_cena, "a purchase for " + std::to_string(cena) + " credits");
    if (znama_cena)
        expect(ocekavany == po, "the shop's values after a purchase of " + std::to_string(cena));
    // Any drop in credits counts as a purchase, even one whose price matched nothing.
    if (cena != 0)
        ++run_.report.purchases;
    expect(po.kredit >= 0, "shop credits " + std::to_string(po.kredit));

    // Once the shop has closed its buttons are not checked.
    if (!o.isVisible())
        return;
    // Each button must be enabled exactly when affordable; fuel and energy also need room below
    // full.
    const std::pair<QPushButton*, bool> tlacitka[] = {
        {o.btn_stredni, po.kredit >= cena_strely[1]},
        {o.btn_velka, po.kredit >= cena_strely[2]},
        {o.btn_mini, po.kredit >= cena_strely[3]},
        {o.btn_mega, po.kredit >= cena_strely[4]},
        {o.btn_benzin, po.kredit >= cena_nafty && po.nafta < plna_nadrz},
        {o.btn_energie, po.kredit >= cena_energie && po.energie < plna_energie},
    };
    for (const auto& [b, zapnuto] : tlacitka)
        expect_eq(b->isEnabled(), zapnuto,
                  "shop button " + b->objectName().toStdString() + " at "
                      + std::to_string(po.kredit));
    // When the shop belongs to a battlefield, that battlefield's labels and gauges for
    // hrac_obchodu must already show the shop's values.
    if (auto* f = dynamic_cast<Tform_hra*>(o.hra())) {
        const int p = o.hrac_obchodu;
        expect_eq(cele_cislo(f->lbl_penize(p)->text()), po.kredit, "battlefield credits");
        expect_eq(f->cgg_energie(p)->progress(), po.energie, "battlefield energy");
        expect_eq(f->cgg_nadrz(p)->progress(), po.nafta, "battlefield fuel");
        for (int k = stredni_strela; k < pocet_zbrani; ++k)
            expect_eq(cele_cislo(f->lbl_naboje(p, k)->text()), po.naboje[k],
                      "battlefield count " + std::to_string(k));
    }
}

// Tooltips are ignored; every other visible top-level window is a separate finding.
void RuleChecks::check_nothing_left_open()
{
    expect(QApplication::activeModalWidget() == nullptr, "a modal window is left waiting");
    expect(QApplication::activePopupWidget() == nullptr, "a popup is left open");
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::ToolTip)
            run_.fail(std::string("a window is left open: ") + w->metaObject()->className());
}

} // namespace monkey
