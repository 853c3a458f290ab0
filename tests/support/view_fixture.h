#pragma once
// The combat, movement and computer fields laid on the stand-in view instead of a window:
// the game's operations run against it, and a case asserts their pauses, message
// handling and displays through its log and panels.
#include "tests/support/battlefield_fixture.h"
#include "tests/support/stand_in_view.h"

// The computer's turn as it stood at one moment.
struct Okamzik {
    bool zachyceno = false;
    PlayerState ja;
    int poloha_uhlu = 0;
    int poloha_sily = 0;
    int popisek_uhlu = 0;
    int popisek_sily = 0;
    // The kind whose count player 2's panel shows.
    int naboje_v_pohledu = 0;
};

class StandInViewTest : public LaidField {
protected:
    explicit StandInViewTest(Field field = Field::none) : LaidField(field) {}

    std::unique_ptr<NahradniPohled> pohled = std::make_unique<NahradniPohled>();

    void SetUp() override;
    Canvas& canvas() override { return pohled->platno(); }

    // The driving field, its gauges full and player 1's battle controls on, the fire and
    // shop buttons with them.
    void lay_driving_field() override;
    void natankuj(int p, int nafta);
    // The drive a click at column X starts: none where the click starts none.
    void jed(int X);

    // A fresh view on the computer's field. The turn is looked at at two moments: when it
    // has bought, driven and chosen its weapon (its first 1500 ms pause), and just before
    // it fires (the last message handling before the shot switches the controls off).
    // Cases of a table call it again for each row.
    void computer_to_move() override;
    Okamzik po_vyberu;
    Okamzik pred_vystrelem;
    Okamzik zachyt() const;
};
