// The settings window: its designed state, the game-type handlers, the name checks,
// the colour pickers and the application-wide hint switch.
#include "about/tarvana_about.h"
#include "app/tarvana.h"
#include "game/form_kit.h"
#include "game/hints.h"
#include "game/tarvana_hra.h"
#include "settings/tarvana_nastaveni.h"
#include "tests/support/modalni_okna.h"
#include "tests/support/recorders.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <memory>

namespace {

// Gives each test a freshly built settings window that is shown and active. TearDown destroys the
// window before re-enabling hints, so a test that switches hints off never leaves them off for the
// next one.
class NastaveniTest : public PlatformTest {
protected:
    std::unique_ptr<Tform_nastaveni> okno;

    void SetUp() override
    {
        PlatformTest::SetUp();
        // The window is shown first, because a hidden window cannot become active and aktivuj
        // would fail.
        okno = std::make_unique<Tform_nastaveni>();
        okno->show();
        aktivuj();
    }
    // Brings the window back to the front, as the desktop does when a message box closes
    // (the offscreen platform leaves no window active then).
    void aktivuj()
    {
        okno->activateWindow();
        // An ASSERT in a helper returns only from the helper, so a test whose window cannot be
        // activated carries on and fails at its later checks.
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }
    // Answers the name checks' messages; like a desktop, gives the window back its
    // activation the moment a message box closes, so that the check's own focus moves
    // are real focus moves.
    void odpovidej(ModalniOkna& modalni)
    {
        // The callback captures this, so it is valid only while the fixture lives. The tests keep
        // each ModalniOkna inside a block within the test.
        modalni.po_zavreni_zpravy = [this] { aktivuj(); };
    }
    void TearDown() override
    {
        okno.reset();
        // Restores the application-wide hint switch, which HintSwitchActsOnEveryWindowAtOnce turns
        // off and back on, in case that test stopped midway.
        zapni_napovedy(true);
        PlatformTest::TearDown();
    }

    // The five skill buttons, from trenink to expert, for checks that act on the whole group at
    // once.
    std::vector<QRadioButton*> obtiznosti() const
    {
        return {okno->rdb_trenink, okno->rdb_zacatecnik, okno->rdb_pokrocily, okno->rdb_profesional,
                okno->rdb_expert};
    }
    // QTest clicks at a widget's centre by default. This instead presses 5 px in from the left
    // edge at half height, where a radio button or check box draws its indicator.
    void klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2)); }
};

} // namespace

TEST_F(NastaveniTest, StartsInTheDesignedState)
{
    EXPECT_TRUE(okno->rdb_clovek_pocitac->isChecked());
    EXPECT_TRUE(okno->rdb_pokrocily->isChecked());
    EXPECT_FALSE(okno->rdb_internet->isEnabled());
    EXPECT_TRUE(okno->rdb_server->isChecked());
    // The server and client controls stay disabled outside a network game, even though rdb_server
    // is already checked. The class name in the message identifies whichever widget fails.
    for (QWidget* w :
         {static_cast<QWidget*>(okno->rdb_server), static_cast<QWidget*>(okno->rdb_klient),
          static_cast<QWidget*>(okno->btn_server), static_cast<QWidget*>(okno->btn_klient),
          static_cast<QWidget*>(okno->edt_adresa)})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_EQ(okno->edt_jmeno1->text(), QStringLiteral("Hrac 1"));
    EXPECT_EQ(okno->edt_jmeno2->text(), QStringLiteral("Hrac 2"));
    EXPECT_EQ(okno->clb_hrac1->selected(), clMaroon);
    EXPECT_EQ(okno->clb_hrac2->selected(), clBlue);
    EXPECT_TRUE(okno->chk_zvuk->isChecked());
    EXPECT_TRUE(okno->CheckBox1->isChecked());
    EXPECT_EQ(okno->scr_rychlost->minimum(), 0);
    EXPECT_EQ(okno->scr_rychlost->maximum(), 6);
    EXPECT_EQ(okno->scr_rychlost->value(), 3);
    // 550 outer, the log at x 544 just out of sight.
    EXPECT_EQ(okno->width(), 544);
    EXPECT_EQ(okno->mmb_internet->x(), 544);
    EXPECT_EQ(okno->mmb_internet->toPlainText(),
              QStringLiteral("Podrobnosti o internetove komunikaci..."));
    EXPECT_TRUE(okno->mmb_internet->isReadOnly());
    EXPECT_TRUE(okno->btn_ok->isDefault());
    EXPECT_EQ(okno->btn_ok->iconSize(), QSize(18, 18));
    // Compares the rendered 18 px images in Disabled mode, so the check holds as long as both
    // icons draw the same pixels there.
    EXPECT_EQ(okno->btn_ok->icon().pixmap(18, QIcon::Disabled).toImage(),
              glyf_ok().pixmap(18, QIcon::Disabled).toImage())
        << "the OK button carries the kit's tick";
}

// The game-type buttons and the skill buttons are separate exclusive groups. Choosing expert
// unchecks only pokrocily, and choosing two humans unchecks only clovek_pocitac.
TEST_F(NastaveniTest, RadioButtonsExcludeEachOtherOnlyWithinTheirGroup)
{
    klik(okno->rdb_expert);
    EXPECT_TRUE(okno->rdb_expert->isChecked());
    EXPECT_FALSE(okno->rdb_pokrocily->isChecked());
    EXPECT_TRUE(okno->rdb_clovek_pocitac->isChecked());
    EXPECT_TRUE(okno->rdb_server->isChecked());

    klik(okno->rdb_clovek_clovek);
    EXPECT_FALSE(okno->rdb_clovek_pocitac->isChecked());
    EXPECT_TRUE(okno->rdb_expert->isChecked());
}

TEST_F(NastaveniTest, TwoPlayersDisableTheSkillAndTheComputerGetsItBack)
{
    // Profesional is chosen before the skills are disabled, so the later check can show that the
    // choice survives being disabled and returns with the computer game.
    klik(okno->rdb_profesional);
    klik(okno->rdb_clovek_clovek);
    for (QRadioButton* r : obtiznosti())
        EXPECT_FALSE(r->isEnabled()) << r->text().toStdString();
    EXPECT_EQ(okno->lbl_informace->text(),
              QStringLiteral("Vytvorena hra pro 2 hrace na tomto pocitaci."));
    EXPECT_EQ(okno->lbl_info_internet->text(), QStringLiteral("Neni aktivni."));
    // The window keeps its narrow width: only the network game widens it.
    EXPECT_EQ(okno->width(), 544);

    klik(okno->rdb_clovek_pocitac);
    for (QRadioButton* r : obtiznosti())
        EXPECT_TRUE(r->isEnabled()) << r->text().toStdString();
    EXPECT_TRUE(okno->rdb_profesional->isChecked());
    EXPECT_EQ(okno->lbl_informace->text(),
              QStringLiteral("Vytvorena hra pro 1 hrace proti pocitaci."));
    EXPECT_TRUE(okno->edt_jmeno1->isEnabled());
    EXPECT_TRUE(okno->edt_jmeno2->isEnabled());
    EXPECT_TRUE(okno->btn_ok->isEnabled());
}

// Nothing in the game enables the network game type; the handlers still hold if it is.
TEST_F(NastaveniTest, NetworkGameShowsTheLogAndTheRoleDecidesTheControls)
{
    // rdb_internet is disabled by design, and a click on a disabled widget does nothing, so it is
    // enabled by hand first.
    okno->rdb_internet->setEnabled(true);
    klik(okno->rdb_internet);
    // Widening the window to 780 brings into view the log placed at x 544, which stays just past
    // the right edge otherwise.
    EXPECT_EQ(okno->width(), 780);
    EXPECT_FALSE(okno->btn_ok->isEnabled());
    for (QRadioButton* r : obtiznosti())
        EXPECT_FALSE(r->isEnabled());
    EXPECT_EQ(okno->lbl_informace->text(),
              QStringLiteral("Vytvareni hry pro 2 hrace pres internet..."));
    EXPECT_EQ(okno->lbl_info_internet->text(),
              QStringLiteral("Zvolte typ pripojeni pres internet."));

    // For one role button: whether each server or client control is expected to be enabled while
    // that button is checked.
    struct Role {
        QRadioButton* prepinac;
        bool server, klient, adresa, jmeno1, jmeno2;
    };
    // Server first (selected from the start, so the game-type handler set it up).
    const std::vector<Role> role{
        {okno->rdb_server, true, false, false, true, false},
        {okno->rdb_klient, false, true, true, false, true},
        {okno->rdb_server, true, false, false, true, false},
    };
    for (std::size_t i = 0; i < role.size(); ++i) {
        SCOPED_TRACE(i);
        // Row 0 is read as the game-type handler left it. Rows 1 and 2 go through the role
        // buttons, the last returning from client to server.
        if (i > 0)
            klik(role[i].prepinac);
        EXPECT_TRUE(role[i].prepinac->isChecked());
        EXPECT_EQ(okno->btn_server->isEnabled(), role[i].server);
        EXPECT_EQ(okno->btn_klient->isEnabled(), role[i].klient);
        EXPECT_EQ(okno->edt_adresa->isEnabled(), role[i].adresa);
        EXPECT_EQ(okno->edt_jmeno1->isEnabled(), role[i].jmeno1);
        EXPECT_EQ(okno->edt_jmeno2->isEnabled(), role[i].jmeno2);
    }

    // Leaving the network game narrows the window, enables OK again and disables the role
    // controls. It also re-enables edt_jmeno2, which the server role had turned off.
    klik(okno->rdb_clovek_pocitac);
    EXPECT_EQ(okno->width(), 544);
    EXPECT_TRUE(okno->btn_ok->isEnabled());
    EXPECT_FALSE(okno->btn_server->isEnabled());
    EXPECT_FALSE(okno->rdb_server->isEnabled());
    EXPECT_TRUE(okno->edt_jmeno2->isEnabled());
}

TEST_F(NastaveniTest, NameChecksOnLeavingAField)
{
    // zpravy lists the message texts in the order they appear; an empty list means the check
    // passed silently.
    struct Pripad {
        const char* nazev;
        QString jmeno1, jmeno2;
        std::vector<QString> zpravy;
        bool zustava; // the focus is put back into edt_jmeno1
    };
    const QString prazdne = QStringLiteral("Jmeno nesmi byt prazdne!");
    const QString stejna = QStringLiteral("Jmena nesmi byt stejna!");
    // The comparison is case-sensitive, so hrac 2 and Hrac 2 pass. Blanks count as a name. Two
    // empty names give both messages, the empty-name one first.
    const std::vector<Pripad> pripady{
        {"empty", "", "Hrac 2", {prazdne}, true},
        {"equal", "Hrac 2", "Hrac 2", {stejna}, true},
        {"both empty", "", "", {prazdne, stejna}, true},
        {"other letter case", "hrac 2", "Hrac 2", {}, false},
        {"blanks only", "   ", "Hrac 2", {}, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A previous case's message boxes may have left the window inactive, and focus moves in an
        // inactive window are not real focus moves.
        aktivuj();
        okno->edt_jmeno2->setText(p.jmeno2);
        // The focus is placed in edt_jmeno1 before its text is set, so the Tab key press is what
        // leaves the field.
        okno->edt_jmeno1->setFocus(Qt::MouseFocusReason);
        okno->edt_jmeno1->setText(p.jmeno1);
        {
            // The block limits ModalniOkna to the Tab key press, and its recorded messages are
            // compared before it goes away.
            ModalniOkna modalni;
            odpovidej(modalni);
            QTest::keyClick(okno->edt_jmeno1, Qt::Key_Tab);
            EXPECT_EQ(modalni.zpravy, p.zpravy);
        }
        // Activating again first makes focusWidget report where the check left the focus within
        // the window.
        aktivuj();
        EXPECT_EQ(QApplication::focusWidget() == okno->edt_jmeno1, p.zustava);
        EXPECT_EQ(okno->edt_jmeno1->text(), p.jmeno1) << "the check never changes the name";
        // Valid names are restored and the focus is parked on OK, so the next case enters
        // edt_jmeno1 from a field with no check.
        okno->edt_jmeno1->setText(QStringLiteral("Hrac 1"));
        okno->edt_jmeno2->setText(QStringLiteral("Hrac 2"));
        okno->btn_ok->setFocus(Qt::MouseFocusReason);
    }
}

// Moving straight from one name field into the other runs both fields' checks; however
// the names stand, the messages come once and the focus settles.
TEST_F(NastaveniTest, MovingBetweenTheNameFieldsDoesNotPingPong)
{
    struct Pripad {
        const char* nazev;
        QString jmeno1, jmeno2;
        std::vector<QString> zpravy;
        bool konci_v_prvnim;
    };
    // With Hrac 1 and an empty second name, the first field's check passes and the focus ends in
    // edt_jmeno2 with one message. Equal names, or two empty ones, send the focus back to
    // edt_jmeno1.
    const std::vector<Pripad> pripady{
        {"equal names", "Hrac", "Hrac", {QStringLiteral("Jmena nesmi byt stejna!")}, true},
        {"entered field empty", "Hrac 1", "", {QStringLiteral("Jmeno nesmi byt prazdne!")}, false},
        {"both empty",
         "",
         "",
         {QStringLiteral("Jmeno nesmi byt prazdne!"), QStringLiteral("Jmena nesmi byt stejna!")},
         true},
        {"fine", "Hrac 1", "Hrac 2", {}, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        aktivuj();
        okno->edt_jmeno1->setFocus(Qt::MouseFocusReason);
        okno->edt_jmeno1->setText(p.jmeno1);
        okno->edt_jmeno2->setText(p.jmeno2);
        {
            ModalniOkna modalni;
            odpovidej(modalni);
            // The click moves the focus from edt_jmeno1 to edt_jmeno2, which runs the first
            // field's leave check. Any focus move that check makes can in turn run the second
            // field's check.
            QTest::mouseClick(okno->edt_jmeno2, Qt::LeftButton);
            // Whatever focus moves the messages left behind get their turn.
            QTest::qWait(50);
            aktivuj();
            QTest::qWait(50);
            EXPECT_EQ(modalni.zpravy, p.zpravy);
        }
        EXPECT_EQ(QApplication::focusWidget(),
                  p.konci_v_prvnim ? okno->edt_jmeno1 : okno->edt_jmeno2);
        okno->edt_jmeno1->setText(QStringLiteral("Hrac 1"));
        okno->edt_jmeno2->setText(QStringLiteral("Hrac 2"));
        okno->btn_ok->setFocus(Qt::MouseFocusReason);
    }
}

TEST_F(NastaveniTest, ANameHoldsAtMostFourteenCharacters)
{
    // Selecting all first makes the typed text replace Hrac 1. Velitel Tankus has 14 characters,
    // so the X typed after it is refused.
    okno->edt_jmeno1->setFocus(Qt::MouseFocusReason);
    okno->edt_jmeno1->selectAll();
    QTest::keyClicks(okno->edt_jmeno1, QStringLiteral("Velitel Tankus"));
    QTest::keyClicks(okno->edt_jmeno1, QStringLiteral("X"));
    EXPECT_EQ(okno->edt_jmeno1->text(), QStringLiteral("Velitel Tankus"));
}

TEST_F(NastaveniTest, ColourPickersOfferTheTwentyColoursInOrder)
{
    // Entry i of the picker must match entry i of barvy_vyberu in value and name, and it must have
    // a non-empty swatch icon.
    ColorPicker& c = *okno->clb_hrac1;
    ASSERT_EQ(c.count(), 20);
    for (int i = 0; i < c.count(); ++i) {
        SCOPED_TRACE(i);
        c.setCurrentIndex(i);
        EXPECT_EQ(c.selected(), barvy_vyberu[static_cast<std::size_t>(i)].value);
        EXPECT_EQ(c.itemText(i),
                  QString::fromLatin1(barvy_vyberu[static_cast<std::size_t>(i)].name));
        EXPECT_FALSE(c.itemIcon(i).isNull());
    }
    // Reads the centre pixel, (8, 6), of the 16 by 12 swatch at index 12.
    EXPECT_EQ(c.itemIcon(12).pixmap(16, 12).toImage().pixelColor(8, 6), QColor(0, 0, 255))
        << "clBlue is 0x00FF0000: its swatch is blue";
    c.select(clSkyBlue);
    EXPECT_EQ(c.selected(), clSkyBlue);
    // A value not among the twenty offered leaves the earlier selection in place.
    c.select(0x00123456); // not on offer: the selection stays
    EXPECT_EQ(c.selected(), clSkyBlue);
}

TEST_F(NastaveniTest, HintSwitchActsOnEveryWindowAtOnce)
{
    // The menu and game windows are shown alongside the settings window, so the switch is checked
    // on widgets outside the settings window too.
    Tform_uvod menu;
    Tform_hra hra;
    Tform_about about;
    menu.show();
    hra.show();
    about.show();
    const std::vector<QWidget*> prvky{menu.btn_start, hra.btn_pal, okno->edt_jmeno1,
                                      okno->CheckBox1};
    // Hides any tooltip first, so one widget's tooltip never counts for the next. It then sends a
    // synthetic tooltip help event at (2, 2) and reports whether a tooltip with exactly the
    // widget's own text appeared.
    const auto ukazuje_napovedu = [](QWidget* w) {
        QToolTip::hideText();
        QHelpEvent udalost(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w, &udalost);
        return QToolTip::isVisible() && QToolTip::text() == w->toolTip();
    };

    // CheckBox1 starts checked, so one click turns hints off. The ASSERT stops the test if it did
    // not.
    klik(okno->CheckBox1);
    ASSERT_FALSE(okno->CheckBox1->isChecked());
    for (QWidget* w : prvky)
        EXPECT_FALSE(ukazuje_napovedu(w))
            << w->objectName().toStdString() << w->toolTip().toStdString();

    klik(okno->CheckBox1);
    for (QWidget* w : prvky)
        EXPECT_TRUE(ukazuje_napovedu(w)) << w->toolTip().toStdString();
    // Hides the last tooltip so that none stays on screen into the next test.
    QToolTip::hideText();
}

TEST_F(NastaveniTest, OkAndTheCloseBoxKeepEveryChange)
{
    // OK and the close box are each tried on the same window. show() reopens the window the
    // previous pass hid.
    for (const bool pres_ok : {true, false}) {
        SCOPED_TRACE(pres_ok ? "OK" : "close box");
        okno->show();
        okno->edt_jmeno2->setText(QStringLiteral("Soused"));
        okno->scr_rychlost->setValue(6);
        if (pres_ok)
            QTest::mouseClick(okno->btn_ok, Qt::LeftButton);
        else
            okno->close();
        EXPECT_FALSE(okno->isVisible());
        EXPECT_EQ(okno->edt_jmeno2->text(), QStringLiteral("Soused"));
        EXPECT_EQ(okno->scr_rychlost->value(), 6);
    }
}

// The window steps the focus the form kit's way through its radio groups.
TEST_F(NastaveniTest, TabEntersARadioGroupAtItsCheckedButton)
{
    // Tab from the game-type group lands on pokrocily, the checked skill button, and not on
    // trenink, the first button of that group.
    okno->rdb_clovek_pocitac->setFocus(Qt::TabFocusReason);
    QTest::keyClick(okno->rdb_clovek_pocitac, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), okno->rdb_pokrocily);
}
