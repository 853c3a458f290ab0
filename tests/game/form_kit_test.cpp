// The controls the windows are built from: the one-line labels' widths and fonts, the border
// and font that every window gets from them, where a window stands when first shown, the
// message boxes, the OK glyph and Tab through groups of radio buttons.
#include "about/tarvana_about.h"
#include "app/tarvana.h"
#include "game/form_kit.h"
#include "game/tarvana_hra.h"
#include "settings/tarvana_nastaveni.h"
#include "shop/tarvana_obchod.h"
#include "tests/support/modalni_okna.h"

#include <QDialog>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// Places and frames as a failure shows them.
static void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
static void PrintTo(const QMargins& m, std::ostream* os)
{
    *os << "margins " << m.left() << ", " << m.top() << ", " << m.right() << ", " << m.bottom();
}

namespace {

TEST(FormKit, OneLineLabelsKeepTheirColumns)
{
    QWidget okno;
    okno.setFont(okno_font());
    const QString dlouhy = QStringLiteral("Naboje pro velkou strelu");
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    struct Pripad {
        const char* co;
        int w;
        QString text;
        Qt::Alignment align;
        Pismo pismo;
        // The expected left edge and width; a width of -1 stands for the text's own width.
        int x;
        int sirka;
    } const pripady[] = {
        // clang-format off
        {"sized to its text", -1, QStringLiteral("Energie:"), Qt::AlignLeft | Qt::AlignVCenter,
         Pismo::obycejne, 50, -1},
        {"a column keeps its width", 60, QStringLiteral("0"), Qt::AlignCenter, Pismo::obycejne,
         50, 60},
        {"a right-aligned text that fits stays in its column", 60, QStringLiteral("0"), vpravo,
         Pismo::tucne, 50, 60},
        {"a right-aligned text too wide keeps its right edge", 10, dlouhy, vpravo,
         Pismo::tucne, -1, -1},
        {"a centred text too wide is clipped in its column", 10, dlouhy, Qt::AlignCenter,
         Pismo::obycejne, 50, 10},
        {"underlined, sized to its text", -1, dlouhy, Qt::AlignLeft | Qt::AlignVCenter,
         Pismo::podtrzene, 50, -1},
        {"bold and underlined at once", 60, QStringLiteral("Vitr"), Qt::AlignCenter,
         Pismo{.tucny = true, .podtrzeny = true}, 50, 60},
        // clang-format on
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        QLabel* l = p.w < 0 ? radek(&okno, 50, 20, p.text, p.pismo)
                            : radek(&okno, 50, 20, p.w, p.text, p.align, p.pismo);
        const int vlastni = l->sizeHint().width();
        const int sirka = p.sirka < 0 ? vlastni : p.sirka;
        const int x = p.x < 0 ? 50 + p.w - vlastni : p.x;
        EXPECT_EQ(l->geometry(), QRect(x, 20, sirka, 13));
        EXPECT_EQ(l->alignment(), p.align);
        EXPECT_EQ(l->font().family(), okno_font().family());
        EXPECT_EQ(l->font().pixelSize(), 11);
        EXPECT_EQ(l->font().bold(), p.pismo.tucny);
        EXPECT_EQ(l->font().underline(), p.pismo.podtrzeny);
    }
}

// A caption in a size of its own is as high as its text, which 13 pixels would cut.
TEST(FormKit, AOneLineLabelInASizeOfItsOwnIsAsHighAsItsText)
{
    QWidget okno;
    okno.setFont(okno_font());
    QLabel* l = radek(&okno, 30, 40, QStringLiteral("Stav"),
                      Pismo{.tucny = true, .podtrzeny = true, .body = 10});
    EXPECT_EQ(l->font().pointSize(), 10);
    EXPECT_EQ(l->font().family(), okno_font().family());
    EXPECT_TRUE(l->font().bold());
    EXPECT_TRUE(l->font().underline());
    EXPECT_EQ(l->geometry(), QRect(QPoint(30, 40), l->sizeHint()));
    EXPECT_GT(l->height(), 13);
}

TEST(FormKit, EveryWindowHasAFixedBorderWithACloseBoxAndTheWindowFont)
{
    struct Okno {
        const char* co;
        std::unique_ptr<QWidget> okno;
        bool minimalizace;
    };
    Okno okna[] = {
        {"main menu", std::make_unique<Tform_uvod>(), true},
        {"about box", std::make_unique<Tform_about>(), true},
        {"battlefield", std::make_unique<Tform_hra>(), true},
        {"settings", std::make_unique<Tform_nastaveni>(), false},
        {"shop", std::make_unique<Tform_obchod>(), false},
    };
    const Qt::WindowFlags ramecek = Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    for (const Okno& o : okna) {
        SCOPED_TRACE(o.co);
        const Qt::WindowFlags f = o.okno->windowFlags();
        EXPECT_EQ(f & ramecek, ramecek);
        EXPECT_EQ(f.testFlag(Qt::WindowMinimizeButtonHint), o.minimalizace);
        EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(o.okno->minimumSize(), o.okno->maximumSize());
        EXPECT_EQ(o.okno->font().family(), "MS Sans Serif");
        EXPECT_EQ(o.okno->font().pixelSize(), 11);
    }
}

// The main menu on a 1920x1080 desktop under a window manager whose frame adds 1 pixel left,
// right and below and a 20-pixel caption: the frame's centre on the desktop's puts the
// menu's own corner at (814, 446); without a frame it is (814, 436).
TEST(FormKit, AWindowIsCentredAgainWhenAWindowManagerFramesIt)
{
    const QRect plocha(0, 0, 1920, 1080);
    const QSize menu(292, 208);
    const QMargins zadny;
    const QMargins ramecek(1, 20, 1, 1);
    // What Qt measures while openbox is still building the frame: a frame of one pixel,
    // or one of the final size with the window in its top-left corner, both at the
    // desktop's top left.
    const QMargins rozestaveny(0, 0, -291, -207);
    const QMargins bez_posunu(0, 0, 2, 21);
    const QPoint v_rohu(0, 0);
    const QPoint bez_ramecku(814, 436);
    const QPoint uprostred(814, 446);
    struct Hlaseni {
        QMargins m;
        // Where the window stands; nothing for where it was put.
        std::optional<QPoint> kde;
        std::optional<QPoint> presun;
    };
    struct Pripad {
        const char* co;
        QMargins posledni;
        QPoint ukazano;
        std::vector<Hlaseni> hlaseni;
        QMargins posledni_potom;
    } const pripady[] = {
        {"framed where it was put", zadny, bez_ramecku, {{ramecek, {}, uprostred}}, ramecek},
        {"a frame still being built is no frame",
         zadny,
         bez_ramecku,
         {{rozestaveny, {}, {}}, {ramecek, {}, uprostred}},
         ramecek},
        {"without a window manager there is no frame to wait for",
         zadny,
         bez_ramecku,
         {{zadny, {}, {}}, {zadny, {}, {}}, {ramecek, {}, uprostred}},
         ramecek},
        {"a frame being built that holds the window away from its place is no frame",
         zadny,
         bez_ramecku,
         {{bez_posunu, v_rohu, {}}, {rozestaveny, v_rohu, {}}, {ramecek, {}, uprostred}},
         ramecek},
        {"a window the user moved stays where it is",
         zadny,
         bez_ramecku,
         {{ramecek, QPoint(100, 100), {}}, {ramecek, QPoint(100, 100), {}}},
         zadny},
        {"a frame being built round the window where it was put is followed to its end",
         zadny,
         bez_ramecku,
         {{bez_posunu, {}, QPoint(813, 426)}, {bez_posunu, {}, {}}, {ramecek, {}, uprostred}},
         ramecek},
        {"a window moved once framed stays where it is",
         zadny,
         bez_ramecku,
         {{ramecek, {}, uprostred}, {QMargins(4, 30, 4, 4), QPoint(100, 100), {}}},
         ramecek},
        {"a window shown after a framed one is centred with its frame at once",
         ramecek,
         uprostred,
         {{ramecek, {}, {}}},
         ramecek},
        {"a frame still being built is not taken for the next window",
         ramecek,
         uprostred,
         {{rozestaveny, {}, {}}},
         ramecek},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        QMargins posledni = p.posledni;
        Vystredeni v(posledni);
        QPoint polozeno = v.ukazano(plocha, menu);
        EXPECT_EQ(polozeno, p.ukazano);
        for (const Hlaseni& h : p.hlaseni) {
            const std::optional<QPoint> presun = v.ramecek(h.m, h.kde.value_or(polozeno));
            EXPECT_EQ(presun, h.presun);
            polozeno = presun.value_or(polozeno);
        }
        EXPECT_EQ(posledni, p.posledni_potom);
    }
}

// What the game's message box showed, read while it was up.
struct Zprava {
    QString titulek;
    QString text;
    QMessageBox::Icon ikona;
    QMessageBox::StandardButtons tlacitka;
    QWidget* rodic;
    Qt::WindowModality modalita;
};

// Runs `ukaz`, answering the message box it brings up, and what that box was like.
std::optional<Zprava> zprava_z(const std::function<void()>& ukaz)
{
    std::optional<Zprava> videno;
    v_modalnim_okne<QMessageBox>(ukaz, [&](QMessageBox& box) {
        videno = Zprava{box.windowTitle(),     box.text(),         box.icon(),
                        box.standardButtons(), box.parentWidget(), box.windowModality()};
    });
    return videno;
}

TEST(FormKit, MessageBoxesHaveOneOkButtonAndBlockTheGameUntilAnswered)
{
    QDialog okno;
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    const QString tarvana = QStringLiteral("Tarvana");
    struct Pripad {
        const char* co;
        std::function<void()> ukaz;
        Zprava ceka;
    } const pripady[] = {
        // clang-format off
        {"a note has no icon and the program's caption",
         [&] { ukaz_zpravu(&okno, QStringLiteral("Jmeno nesmi byt prazdne!")); },
         {tarvana, QStringLiteral("Jmeno nesmi byt prazdne!"), QMessageBox::NoIcon,
          QMessageBox::Ok, &okno, Qt::ApplicationModal}},
        {"an error under a caption of its own",
         [&] {
             ukaz_zpravu(&okno, QStringLiteral("Chyba: nic"), QMessageBox::Critical,
                         QStringLiteral("Chyba"));
         },
         {QStringLiteral("Chyba"), QStringLiteral("Chyba: nic"), QMessageBox::Critical,
          QMessageBox::Ok, &okno, Qt::ApplicationModal}},
        // No parent here stands for the active window, which is this one wherever the
        // platform activates windows (not under a Wayland compositor without a seat).
        {"an escaped exception over the active window",
         [] { ukaz_vyjimku(QStringLiteral("Vyjimka")); },
         {tarvana, QStringLiteral("Vyjimka"), QMessageBox::Critical, QMessageBox::Ok, nullptr,
          Qt::ApplicationModal}},
        // clang-format on
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        QWidget* const rodic = p.ceka.rodic ? p.ceka.rodic : QApplication::activeWindow();
        const std::optional<Zprava> z = zprava_z(p.ukaz);
        ASSERT_TRUE(z);
        EXPECT_EQ(z->titulek, p.ceka.titulek);
        EXPECT_EQ(z->text, p.ceka.text);
        EXPECT_EQ(z->ikona, p.ceka.ikona);
        EXPECT_EQ(z->tlacitka, p.ceka.tlacitka);
        EXPECT_EQ(z->rodic, rodic);
        EXPECT_EQ(z->modalita, p.ceka.modalita);
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
}

// The tick's middle stroke runs through (11, 9); its corners stay clear.
TEST(FormKit, TheOkGlyphIsAGreenTickThatTurnsGreyWhenDisabled)
{
    const QIcon glyf = glyf_ok();
    const QImage zapnuty = glyf.pixmap(18, QIcon::Normal).toImage();
    const QImage vypnuty = glyf.pixmap(18, QIcon::Disabled).toImage();
    ASSERT_EQ(zapnuty.size(), QSize(18, 18));
    ASSERT_EQ(vypnuty.size(), QSize(18, 18));
    const QColor zelena = zapnuty.pixelColor(11, 9);
    EXPECT_GT(zelena.green(), 100);
    EXPECT_LT(zelena.red(), 40);
    EXPECT_LT(zelena.blue(), 40);
    // Drawn grey, not Qt's faded green.
    const QColor seda = vypnuty.pixelColor(11, 9);
    EXPECT_GT(seda.green(), 100);
    EXPECT_EQ(seda.red(), seda.green());
    EXPECT_EQ(seda.blue(), seda.green());
    for (const QImage* obrazek : {&zapnuty, &vypnuty})
        for (const QPoint roh : {QPoint(0, 0), QPoint(17, 0), QPoint(0, 17), QPoint(17, 17)})
            EXPECT_EQ(obrazek->pixelColor(roh).alpha(), 0) << roh.x() << ", " << roh.y();
}

// A window of three groups between two buttons: one with a checked button, one with none
// checked and one whose checked button is disabled.
class Skupiny : public QDialog {
public:
    QPushButton* pred = tlacitko(this, 8, 8, 60, 25, QStringLiteral("Pred"));
    QGroupBox* a = skupina(this, 8, 40, 100, 100, QStringLiteral("A"));
    QRadioButton* a1 = prepinac(a, 8, 20, QStringLiteral("a1"));
    QRadioButton* a2 = prepinac(a, 8, 44, QStringLiteral("a2"));
    QRadioButton* a3 = prepinac(a, 8, 68, QStringLiteral("a3"));
    QGroupBox* b = skupina(this, 116, 40, 100, 100, QStringLiteral("B"));
    QRadioButton* b1 = prepinac(b, 8, 20, QStringLiteral("b1"));
    QRadioButton* b2 = prepinac(b, 8, 44, QStringLiteral("b2"));
    QGroupBox* c = skupina(this, 224, 40, 100, 100, QStringLiteral("C"));
    QRadioButton* c1 = prepinac(c, 8, 20, QStringLiteral("c1"));
    QRadioButton* c2 = prepinac(c, 8, 44, QStringLiteral("c2"));
    QPushButton* za = tlacitko(this, 8, 150, 60, 25, QStringLiteral("Za"));

    Skupiny()
    {
        a2->setChecked(true);
        c2->setChecked(true);
        c2->setEnabled(false);
    }

protected:
    bool focusNextPrevChild(bool dal) override
    {
        return tab_po_skupinach(this, dal,
                                [this](bool d) { return QDialog::focusNextPrevChild(d); });
    }
};

TEST(FormKit, TabEntersARadioGroupAtItsCheckedButtonAndLeavesItWithTheNextTab)
{
    Skupiny okno;
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    struct Krok {
        const char* co;
        QWidget* odkud;
        bool dal;
        QWidget* kam;
    } const kroky[] = {
        // clang-format off
        {"Tab enters at the checked button", okno.pred, true, okno.a2},
        {"Tab leaves the group past its other buttons", okno.a2, true, okno.b1},
        {"a group with none checked is left as well", okno.b1, true, okno.c1},
        {"a disabled checked button leaves the focus where Tab brought it", okno.c1, true,
         okno.za},
        {"Shift+Tab comes in where Tab brings it", okno.za, false, okno.c1},
        {"Shift+Tab into a group with none checked lands on its first button", okno.c1, false,
         okno.b1},
        {"Shift+Tab enters at the checked button", okno.b1, false, okno.a2},
        {"Shift+Tab leaves the group past its other buttons", okno.a2, false, okno.pred},
        // clang-format on
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.co);
        k.odkud->setFocus(Qt::TabFocusReason);
        if (k.dal)
            QTest::keyClick(k.odkud, Qt::Key_Tab);
        else
            QTest::keyClick(k.odkud, Qt::Key_Backtab, Qt::ShiftModifier);
        const auto* s = qobject_cast<const QAbstractButton*>(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget(), k.kam)
            << (s ? s->text().toStdString() : "no button");
    }

    // Another choice made by arrow key is where Tab comes in next.
    okno.a2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(okno.a2, Qt::Key_Down);
    ASSERT_TRUE(okno.a3->isChecked());
    okno.pred->setFocus(Qt::TabFocusReason);
    QTest::keyClick(okno.pred, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), okno.a3);
}

} // namespace
