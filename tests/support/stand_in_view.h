#pragma once
// The battlefield as the game's operations see it, without a window: its own picture, the
// displays as plain values, and every call kept in order, so that a case can say what an
// operation showed, in which order and with which pauses. Pausing and handling messages
// still go through the platform seams, as the window's do, so the recorders of
// recorders.h see them too.
#include "game/battlefield_view.h"
#include "game/game_state.h"

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// One call of the view: the member's name, its numbers (the player first where it has one)
// and its text, if any.
struct Volani {
    std::string co;
    std::vector<int> cisla;
    QString text;
    bool ma_text = false;

    // As a case writes it: pauza(100), nastav_naftu(1, 90), nastav_info("Zasah!").
    std::string popis() const;
    bool operator==(const Volani&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Volani& v);

class NahradniPohled : public BojistePohled {
public:
    // What one player's panel shows.
    struct Panel {
        QString jmeno;
        int penize = 0;
        int energie = 0;
        int nafta = 0;
        // The count of each WeaponKind (the basic shell's label shows "-"), and the one
        // kind whose count is in view.
        std::array<int, pocet_zbrani> naboje{};
        int naboje_v_pohledu = zakladni_strela;
        int body = 0;
        int poloha_uhlu = 45;
        int popisek_uhlu = 45;
        int poloha_sily = 70;
        int popisek_sily = 70;
        int zbran = zakladni_strela;
        // The angle, power and weapon controls.
        bool ovladani = false;
    };

    // The ranges of the window's gauges and scroll bars.
    static constexpr int nejvyssi_energie = 200;
    static constexpr int nejvyssi_nafta = 100;
    static constexpr std::array<int, 2> uhel_od{0, 5};
    static constexpr std::array<int, 2> uhel_do{85, 90};
    static constexpr int sila_od = 10;
    static constexpr int sila_do = 200;

    NahradniPohled();

    std::array<Panel, 2> panel;
    QString info;
    bool info_viditelna = true;
    QString vitr_text = QStringLiteral("Bezvetri");
    // The fire and shop buttons, whether the fire button has the focus, and what a screen
    // reader reads with it.
    bool pal = false;
    bool obchod = false;
    bool pal_fokus = false;
    QString popis_tahu_text;
    // What a screen reader was told, in order.
    std::vector<QString> ohlasy;
    // A close was asked for: as in the window, pauses, message handling and showing are
    // skipped (still logged), and the operations see it.
    bool zavira = false;

    // Runs after each call has taken effect, with the call as logged: the state at a
    // chosen call can be looked at here.
    std::function<void(const Volani&)> pri_volani;

    const std::vector<Volani>& volani() const { return log_; }
    // The log as text, or only the calls of the named members.
    std::vector<std::string> zaznam(std::initializer_list<std::string_view> jen = {}) const;
    // The length of every pause asked for, in order.
    std::vector<int> pauzy() const;
    long pocet(std::string_view co) const;
    void vymaz_zaznam() { log_.clear(); }

    // --- BojistePohled
    Canvas& platno() override { return platno_; }
    QWidget* okno() override { return nullptr; }
    void ukaz() override;
    void pauza(int ms) override;
    void zpracuj_zpravy() override;
    void obnov_okno() override;
    bool zavira_se() const override { return zavira; }
    void vypni_ovladani() override;
    void povol_ovladani(int p, bool pal) override;
    bool pal_ma_fokus() const override { return pal && pal_fokus; }
    void popis_tahu(const QString& text) override;
    void nastav_info(const QString& text) override;
    void prekresli_info() override;
    void ukaz_info(bool viditelna) override;
    void ohlas(const QString& text) override;
    QString jmeno(int p) const override { return panel[hrac_(p)].jmeno; }
    int penize(int p) const override { return panel[hrac_(p)].penize; }
    void nastav_penize(int p, int penize) override;
    int energie(int p) const override { return panel[hrac_(p)].energie; }
    void nastav_energii(int p, int hodnota) override;
    int nafta(int p) const override { return panel[hrac_(p)].nafta; }
    void nastav_naftu(int p, int hodnota) override;
    int naboje(int p, int druh) const override { return panel[hrac_(p)].naboje[druh_(druh)]; }
    void nastav_naboje(int p, int druh, int pocet) override;
    void ukaz_naboje(int p, int druh) override;
    void nastav_body(int p, int body) override;
    void nastav_vitr(const QString& text) override;
    bool ovladani_povoleno(int p) const override { return panel[hrac_(p)].ovladani; }
    void vyber_zbran(int p, int druh) override;
    int poloha_uhlu(int p) const override { return panel[hrac_(p)].poloha_uhlu; }
    void nastav_polohu_uhlu(int p, int poloha) override;
    void nastav_popisek_uhlu(int p, int uhel) override;
    void nastav_polohu_sily(int p, int poloha) override;
    void nastav_popisek_sily(int p, int sila) override;

private:
    static std::size_t hrac_(int p);
    static std::size_t druh_(int druh);
    void zapis(std::string co, std::vector<int> cisla = {});
    void zapis(std::string co, std::vector<int> cisla, const QString& text);
    void zapis(Volani v);
    static bool posun(int& poloha, int nova, int od, int po);
    // What the window's scroll-bar change handlers do.
    void zmena_uhlu(int p);
    void zmena_sily(int p);

    Canvas platno_;
    std::vector<Volani> log_;
};
