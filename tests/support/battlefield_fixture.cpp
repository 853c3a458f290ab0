/*
 * Sets up and tears down the battlefield window around each case, and lays the combat, driving and
 * computer fields directly on the shared game state (hrac, vysky, typ_hry and the rest). SetUp
 * runs the platform setup, moves into a temporary folder only for a bare window, makes a settings
 * window for the bare and driving fields, then builds the battlefield window and lays the field.
 * TearDown undoes these in reverse. The shop helpers drive the modal shop through v_modalnim_okne.
 */
#include "tests/support/battlefield_fixture.h"

#include "game/sky_picture.h"
#include "tests/support/modalni_okna.h"

void BattlefieldTest::SetUp()
{
    PlatformTest::SetUp();
    // Saved before any folder switch so that TearDown can always return to it.
    previous_dir = QDir::currentPath();
    // A laid field plays on with the game's own data; a bare window starts from nothing.
    if (field() == Field::none) {
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
    }
    // A game started on the combat or computer field keeps the state the case gave it
    // instead of taking it from a settings window.
    if (field() == Field::none || field() == Field::driving) {
        settings = std::make_unique<Tform_nastaveni>();
        form_nastaveni = settings.get();
    }
    // The window must exist before lay_field: the driving field sets its controls, and canvas()
    // paints on its platno().
    window = new_window();
    lay_field();
}

void LaidField::lay_field()
{
    switch (field_) {
    case Field::none: break;
    case Field::combat: lay_combat_field(); break;
    case Field::driving: lay_driving_field(); break;
    case Field::computer: computer_to_move(); break;
    }
}

void BattlefieldTest::TearDown()
{
    // Reverse of SetUp: the battlefield window goes first, then the settings window and the global
    // pointer to it.
    window.reset();
    settings.reset();
    form_nastaveni = nullptr;
    QDir::setCurrent(previous_dir);
    PlatformTest::TearDown();
}

std::unique_ptr<Tform_hra> BattlefieldTest::new_window()
{
    auto w = std::make_unique<Tform_hra>();
    form_hra = w.get();
    return w;
}

QImage BattlefieldTest::write_sky()
{
    // Colour channels stay within 0..255: the far corner (96,60) gets qRgb(192, 240, 200).
    QImage sky(97, 61, QImage::Format_RGB32);
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x)
            sky.setPixel(x, y, qRgb(x * 2, y * 4, 200));
    QDir().mkpath(QStringLiteral("data"));
    // Relative to the current folder, which for a bare window is the temporary one.
    EXPECT_TRUE(sky.save(QStringLiteral("data/nebe.bmp"), "BMP"));
    return sky;
}

void BattlefieldTest::start_game(Tform_hra& w)
{
    w.show();
    // The case stops here if the game has not started within 5000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.hra_zacala(); }, 5000));
}

void LaidField::postav(int p, int x)
{
    hrac[p].x = x;
    // The tank stands one row below the surface row: after rovina(300), postav(p, 100) reads
    // vysky[85] and sets y to 301. x must be at least 15.
    hrac[p].y = vysky[static_cast<std::size_t>(x - 15)] + 1;
}

void LaidField::postav(int p, int x, int uhel, int sila)
{
    postav(p, x);
    PlayerState& s = hrac[p];
    s.uhel = uhel;
    s.sila = sila;
    s.energie = plna_energie;
    s.nafta = plna_nadrz;
    // Player 0 is white; any other player is yellow.
    s.barva = p == 0 ? clWhite : clYellow;
}

void LaidField::combat_field()
{
    typ_hry = dva_hraci;
    zpozdeni = 0;
    zvuk = true;
    vitr = 0;
    // 16 by 8, far smaller than the 800 by 200 band, so the pattern repeats across it.
    nebe = std::make_unique<QImage>(16, 8, QImage::Format_RGB32);
    for (int y = 0; y < nebe->height(); ++y)
        for (int x = 0; x < nebe->width(); ++x)
            nebe->setPixel(x, y, qRgb(40 + 10 * x, 60 + 20 * y, 200));
    rovina(300);
    postav(0, 100, 45, 70);
    postav(1, 700, 135, 70);
    namaluj();
}

void LaidField::namaluj()
{
    Canvas& k = canvas();
    k.set_brush_pattern(nebe.get());
    k.fill_rect(0, 0, 800, 200);
    k.set_brush_color(barva_nebe);
    k.fill_rect(0, 200, 800, H);
    k.set_pen_width(1);
    k.set_pen_color(clGreen);
    // Columns 0..W inclusive, each a green line from row H up to that column's surface.
    for (int x = 0; x <= W; ++x)
        k.line(x, H, x, vysky[static_cast<std::size_t>(x)]);
    k.take_dirty();
}

std::optional<std::pair<int, int>> LaidField::zamer(int p, ImpactKind kind,
                                                    const std::function<bool(Bod)>& kde)
{
    // Player 0 searches angles 5..90 and player 1 searches 90..175.
    const int od = p == 0 ? 5 : 90, po = p == 0 ? 90 : 175;
    for (int uhel = od; uhel <= po; ++uhel) {
        // The first hit wins, taking the lowest angle first and then the lowest power. A miss runs
        // up to 86 × 191 = 16426 simulated flights.
        for (int sila = 10; sila <= 200; ++sila) {
            const KonecLetu k = simuluj_let(hlaven(hrac[p].x, hrac[p].y, uhel), uhel, sila, vitr,
                                            hrac, bonus_x, vysky, true);
            // An empty `kde` accepts any point.
            if (k.vysledek == kind && (!kde || kde(k.bod)))
                return std::pair{uhel, sila};
        }
    }
    return std::nullopt;
}

void LaidField::mir(int p, std::pair<int, int> z)
{
    hrac[p].uhel = z.first;
    hrac[p].sila = z.second;
}

void LaidField::driving_field()
{
    rovina(300);
    zvuk = false;
    typ_hry = dva_hraci;
    na_tahu = 0;
    for (PlayerState& h : hrac) {
        h.energie = plna_energie;
        h.nafta = plna_nadrz;
    }
    // The two-argument postav leaves the aim and colour as they were.
    postav(0, 100);
    postav(1, 650);
}

void BattlefieldTest::lay_driving_field()
{
    driving_field();
    for (int p = 0; p < 2; ++p) {
        window->cgg_energie(p)->setProgress(plna_energie);
        window->cgg_nadrz(p)->setProgress(plna_nadrz);
    }
    window->cmb_zbran1->setEnabled(true);
    window->btn_pal->setEnabled(true);
    window->btn_obchod->setEnabled(true);
}

void BattlefieldTest::natankuj(int p, int nafta)
{
    hrac[p].nafta = nafta;
    window->cgg_nadrz(p)->setProgress(nafta);
}

void BattlefieldTest::klik(int X, Qt::MouseButton tlacitko)
{
    // The click lands at row 150 of the landscape picture.
    QTest::mouseClick(window->img_krajina, tlacitko, {}, QPoint(X, 150));
}

void LaidField::computer_field()
{
    // Starts from the program-start state, then empties the recorders so a case sees only what it
    // causes itself.
    obnov_pocatecni_stav();
    random.next.clear();
    sound.log.clear();
    sleeper.calls.clear();
    typ_hry = proti_pocitaci;
    na_tahu = 1;
    vitr = 0;
    zpozdeni = 0;
    for (PlayerState& p : hrac) {
        p.penize = 2500;
        p.energie = plna_energie;
        p.nafta = plna_nadrz;
        p.naboje = {0, 5, 3, 0, 0};
        p.sila = 70;
    }
    hrac[0].uhel = 45;
    hrac[1].uhel = 135;
    rovina(300);
    postav(0, 100);
    postav(1, W - 100);
}

void BattlefieldTest::computer_to_move()
{
    // The old window goes before the state changes, and the new one is built on the laid state.
    window.reset();
    computer_field();
    window = new_window();
}

void hrac_ma(BojistePohled& f, int p, int penize, int energie, int nafta,
             std::array<std::int32_t, pocet_zbrani> naboje)
{
    PlayerState& h = hrac[p];
    h.penize = penize;
    h.energie = energie;
    h.nafta = nafta;
    h.naboje = naboje;
    f.nastav_penize(p, penize);
    f.nastav_energii(p, energie);
    f.nastav_naftu(p, nafta);
    // Only stredni_strela..mega_nuke reach the displays. The record takes the whole array.
    for (int k = stredni_strela; k <= mega_nuke; ++k)
        f.nastav_naboje(p, k, naboje[static_cast<std::size_t>(k)]);
}

void kup(QPushButton* b, int kolikrat)
{
    for (int i = 0; i < kolikrat; ++i)
        QTest::mouseClick(b, Qt::LeftButton);
}

bool v_obchode(const std::function<void()>& otevri, const std::function<void(Tform_obchod&)>& co)
{
    return v_modalnim_okne(otevri, co);
}

bool nakupuj(Tform_hra& okno, const std::function<void(Tform_obchod&)>& co)
{
    // Returns false if the shop never came up.
    return v_obchode([&okno] { QTest::mouseClick(okno.btn_obchod, Qt::LeftButton); }, co);
}
