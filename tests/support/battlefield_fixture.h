#pragma once
// The battlefield window the way every window test needs it: the settings window it reads
// beside it (none for the combat and computer fields, whose games keep the state their
// cases give them), and fields laid by hand for the combat, movement and computer cases. A bare
// window runs from a folder of its own (the sky picture is there only when a test puts it
// there); a laid field plays on with the game's own data.
#include "battlefield/canvas.h"
#include "combat/ballistics.h"
#include "game/tarvana_hra.h"
#include "settings/tarvana_nastaveni.h"
#include "shop/tarvana_obchod.h"
#include "tests/support/recorders.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The fields the combat, movement and computer cases play on, laid by hand on the game
// state and on a picture: the window's or the stand-in view's.
class LaidField : public PlatformTest {
protected:
    // The field a case's fixture has laid before each of its cases.
    enum class Field { none, combat, driving, computer };
    explicit LaidField(Field field) : field_(field) {}
    Field field() const { return field_; }

    virtual Canvas& canvas() = 0;
    // Lays the fixture's field, on whatever the fixture plays on.
    void lay_field();
    virtual void lay_combat_field() { combat_field(); }
    virtual void lay_driving_field() = 0;
    virtual void computer_to_move() = 0;

    // Flat ground with its surface at row `povrch`.
    static void rovina(int povrch) { vysky.fill(povrch); }
    // Stands player p's tank with its right edge at column x on the ground.
    static void postav(int p, int x);
    // The same with its aim, full energy and fuel, and the player's colour.
    static void postav(int p, int x, int uhel, int sila);
    // An angle and power for player p's shell to end as `kind`, where `kde` likes the point.
    static std::optional<std::pair<int, int>> zamer(int p, ImpactKind kind,
                                                    const std::function<bool(Bod)>& kde = {});
    static void mir(int p, std::pair<int, int> z);
    // Sky picture in rows 0..199, plain sky below, ground under every column's surface.
    void namaluj();

    // Two humans on flat ground at row 300, player 1 at column 100 aiming 45 at power 70,
    // player 2 at 700 aiming 135, no wind, no flight delay, sound on, a small sky picture
    // and the picture painted the way a round start paints it.
    void combat_field();
    // Flat ground at row 300, player 1 at column 100, player 2 at 650, both with full
    // tanks, two humans playing, player 1 to move, and sound off: the movement and shop
    // cases.
    static void driving_field();
    // The computer to move on flat ground at row 300, the tanks at their usual columns,
    // full, with 2500 credits; the game state as at program start otherwise, and the
    // recorders emptied.
    void computer_field();

private:
    Field field_;
};

class BattlefieldTest : public LaidField {
protected:
    explicit BattlefieldTest(Field field = Field::none) : LaidField(field) {}

    QTemporaryDir folder;
    QString previous_dir;
    std::unique_ptr<Tform_nastaveni> settings;
    std::unique_ptr<Tform_hra> window;

    void SetUp() override;
    void TearDown() override;

    Canvas& canvas() override { return window->platno(); }

    // The main menu makes a fresh window for every game.
    static std::unique_ptr<Tform_hra> new_window();
    // A small sky, so that filling the band has to repeat it from the origin.
    static QImage write_sky();
    // Shows the window as the main menu does and waits until its game has started.
    void start_game(Tform_hra& w);

    // The driving field with player 1's battle controls enabled.
    void lay_driving_field() override;
    void natankuj(int p, int nafta);
    // A mouse button released over the battlefield picture at column X.
    void klik(int X, Qt::MouseButton tlacitko = Qt::LeftButton);

    // A fresh window on the computer's field. Cases of a table call it again for each row.
    void computer_to_move() override;
};

// Player p's record and the battlefield's status displays, alike.
void hrac_ma(BojistePohled& f, int p, int penize, int energie, int nafta,
             std::array<std::int32_t, pocet_zbrani> naboje = {});
// Clicks a buy button of the shop.
void kup(QPushButton* b, int kolikrat = 1);

// Opens the shop by `otevri`, lets `co` act in it, closes it with its close box and
// returns, once `otevri` has returned, whether the shop came up at all.
bool v_obchode(const std::function<void()>& otevri, const std::function<void(Tform_obchod&)>& co);
// The same through the battlefield's shop button: it returns once the battlefield has
// taken the values back.
bool nakupuj(Tform_hra& okno, const std::function<void(Tform_obchod&)>& co);
