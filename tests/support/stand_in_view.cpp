/*
 * Stands in for the battlefield window by keeping the displays as plain fields. Every call is
 * logged as a Volani through zapis, which then hands a copy to the optional pri_volani hook. The
 * hook is the moment where a case can capture state in the middle of an operation. The setters
 * clamp what the real gauges and scroll bars would clamp, but they log the value they were asked
 * for. Moving a scroll bar to a new position runs the same handlers the window runs.
 */
#include "tests/support/stand_in_view.h"

#include "battlefield/drawing.h"
#include "game/platform.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

// The text follows the numbers and is given a separator only when there were numbers. For example,
// a call named "x" with no numbers and text a prints as x("a").
std::string Volani::popis() const
{
    std::ostringstream s;
    s << co << '(';
    const char* oddelovac = "";
    for (int c : cisla) {
        s << oddelovac << c;
        oddelovac = ", ";
    }
    if (ma_text)
        s << oddelovac << '"' << text.toStdString() << '"';
    s << ')';
    return s.str();
}

std::ostream& operator<<(std::ostream& os, const Volani& v) { return os << v.popis(); }

NahradniPohled::NahradniPohled()
{
    panel[0].jmeno = QStringLiteral("Hrac 1");
    panel[1].jmeno = QStringLiteral("Hrac 2");
}

// Any player index other than 0 or 1 stops the process at once, so a wrong case cannot read or
// write past the two panels.
std::size_t NahradniPohled::hrac_(int p)
{
    // The window has two panels; a case that asks for a third is wrong.
    if (p < 0 || p > 1)
        std::abort();
    return static_cast<std::size_t>(p);
}

// The weapon kind must lie in 0..pocet_zbrani-1 for the same reason; otherwise the process aborts.
std::size_t NahradniPohled::druh_(int druh)
{
    if (druh < 0 || druh >= pocet_zbrani)
        std::abort();
    return static_cast<std::size_t>(druh);
}

void NahradniPohled::zapis(std::string co, std::vector<int> cisla)
{
    zapis(Volani{std::move(co), std::move(cisla), QString(), false});
}

void NahradniPohled::zapis(std::string co, std::vector<int> cisla, const QString& text)
{
    zapis(Volani{std::move(co), std::move(cisla), text, true});
}

// The call is appended before the hook runs, so the log the hook sees already ends with this call.
void NahradniPohled::zapis(Volani v)
{
    log_.push_back(std::move(v));
    // The hook may call the view and so grow the log: it gets its own copy.
    if (pri_volani)
        pri_volani(Volani(log_.back()));
}

// An empty list keeps every call. Otherwise only the calls whose member name is in the list are
// kept, in log order.
std::vector<std::string> NahradniPohled::zaznam(std::initializer_list<std::string_view> jen) const
{
    std::vector<std::string> v;
    for (const Volani& c : log_)
        if (jen.size() == 0 || std::find(jen.begin(), jen.end(), c.co) != jen.end())
            v.push_back(c.popis());
    return v;
}

// Each pause is logged with its length as the only number, so the first number is the length.
std::vector<int> NahradniPohled::pauzy() const
{
    std::vector<int> v;
    for (const Volani& c : log_)
        if (c.co == "pauza")
            v.push_back(c.cisla.front());
    return v;
}

long NahradniPohled::pocet(std::string_view co) const
{
    return std::count_if(log_.begin(), log_.end(), [co](const Volani& c) { return c.co == co; });
}

// Pauses, message handling and showing are skipped once a close has been asked for, but they are
// still logged. That way a case still sees what the operation asked for.
void NahradniPohled::ukaz()
{
    // The window repaints what changed since it last showed the picture.
    if (!zavira)
        platno_.take_dirty();
    zapis("ukaz");
}

void NahradniPohled::pauza(int ms)
{
    if (!zavira)
        platform::sleep_ms(ms);
    zapis("pauza", {ms});
}

void NahradniPohled::zpracuj_zpravy()
{
    if (!zavira)
        platform::process_messages();
    zapis("zpracuj_zpravy");
}

void NahradniPohled::obnov_okno() { zapis("obnov_okno"); }

void NahradniPohled::vypni_ovladani()
{
    for (Panel& p : panel)
        p.ovladani = false;
    pal = obchod = pal_fokus = false;
    zapis("vypni_ovladani");
}

// Only panel p is switched on, and the other panel keeps its state. The fire button and its focus
// come on only when pal_taky is set, while the shop button always comes on.
void NahradniPohled::povol_ovladani(int p, bool pal_taky)
{
    panel[hrac_(p)].ovladani = true;
    obchod = true;
    if (pal_taky)
        pal = pal_fokus = true;
    zapis("povol_ovladani", {p, pal_taky ? 1 : 0});
}

void NahradniPohled::popis_tahu(const QString& text)
{
    popis_tahu_text = text;
    zapis("popis_tahu", {}, text);
}

void NahradniPohled::nastav_info(const QString& text)
{
    info = text;
    zapis("nastav_info", {}, text);
}

void NahradniPohled::prekresli_info() { zapis("prekresli_info"); }

void NahradniPohled::ukaz_info(bool viditelna)
{
    info_viditelna = viditelna;
    zapis("ukaz_info", {viditelna ? 1 : 0});
}

void NahradniPohled::ohlas(const QString& text)
{
    ohlasy.push_back(text);
    zapis("ohlas", {}, text);
}

void NahradniPohled::nastav_penize(int p, int penize)
{
    panel[hrac_(p)].penize = penize;
    zapis("nastav_penize", {p, penize});
}

// The gauge keeps the clamped value, but the log keeps the value asked for. For example,
// nastav_energii(0, 250) leaves the panel at 200 and logs nastav_energii(0, 250).
void NahradniPohled::nastav_energii(int p, int hodnota)
{
    panel[hrac_(p)].energie = std::clamp(hodnota, 0, nejvyssi_energie);
    zapis("nastav_energii", {p, hodnota});
}

void NahradniPohled::nastav_naftu(int p, int hodnota)
{
    panel[hrac_(p)].nafta = std::clamp(hodnota, 0, nejvyssi_nafta);
    zapis("nastav_naftu", {p, hodnota});
}

void NahradniPohled::nastav_naboje(int p, int druh, int pocet)
{
    panel[hrac_(p)].naboje[druh_(druh)] = pocet;
    zapis("nastav_naboje", {p, druh, pocet});
}

void NahradniPohled::ukaz_naboje(int p, int druh)
{
    panel[hrac_(p)].naboje_v_pohledu = static_cast<int>(druh_(druh));
    zapis("ukaz_naboje", {p, druh});
}

void NahradniPohled::nastav_body(int p, int body)
{
    panel[hrac_(p)].body = body;
    zapis("nastav_body", {p, body});
}

void NahradniPohled::nastav_vitr(const QString& text)
{
    vitr_text = text;
    zapis("nastav_vitr", {}, text);
}

void NahradniPohled::vyber_zbran(int p, int druh)
{
    panel[hrac_(p)].zbran = static_cast<int>(druh_(druh));
    zapis("vyber_zbran", {p, druh});
}

// Returns whether the bar moved. For example, player 1's bar (0..85) set to 90 ends at 85; if it
// was already at 85 nothing changed, and no handler runs.
bool NahradniPohled::posun(int& poloha, int nova, int od, int po)
{
    // A scroll bar keeps to its range and reports a change only when it really moves.
    nova = std::clamp(nova, od, po);
    const bool zmena = nova != poloha;
    poloha = nova;
    return zmena;
}

void NahradniPohled::nastav_polohu_uhlu(int p, int poloha)
{
    const std::size_t i = hrac_(p);
    const bool zmena = posun(panel[i].poloha_uhlu, poloha, uhel_od[i], uhel_do[i]);
    // The position call is logged before the handler runs, so the handler's own ukaz follows it in
    // the log.
    zapis("nastav_polohu_uhlu", {p, poloha});
    if (zmena)
        zmena_uhlu(p);
}

void NahradniPohled::nastav_popisek_uhlu(int p, int uhel)
{
    panel[hrac_(p)].popisek_uhlu = uhel;
    zapis("nastav_popisek_uhlu", {p, uhel});
}

void NahradniPohled::nastav_polohu_sily(int p, int poloha)
{
    const bool zmena = posun(panel[hrac_(p)].poloha_sily, poloha, sila_od, sila_do);
    zapis("nastav_polohu_sily", {p, poloha});
    if (zmena)
        zmena_sily(p);
}

void NahradniPohled::nastav_popisek_sily(int p, int sila)
{
    panel[hrac_(p)].popisek_sily = sila;
    zapis("nastav_popisek_sily", {p, sila});
}

// The tank is drawn in the sky colour to erase it at the old angle, then drawn at the new angle.
// For example, at position 30 player 1 gets angle 60 with label 60, and player 2 gets |30−90|+90 =
// 150 with label 30.
void NahradniPohled::zmena_uhlu(int p)
{
    // Player 1's bar runs against the angle; player 2's label shows the position itself.
    Panel& h = panel[hrac_(p)];
    kresli_tank(platno_, p, barva_nebe);
    hrac[p].uhel = p == 0 ? 90 - h.poloha_uhlu : std::abs(h.poloha_uhlu - 90) + 90;
    kresli_tank(platno_, p, 0);
    ukaz();
    h.popisek_uhlu = p == 0 ? hrac[p].uhel : h.poloha_uhlu;
}

// Power needs no conversion: the bar position becomes the player's power and also its label.
void NahradniPohled::zmena_sily(int p)
{
    hrac[p].sila = panel[hrac_(p)].poloha_sily;
    panel[hrac_(p)].popisek_sily = hrac[p].sila;
}
