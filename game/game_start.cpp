// A game starts once the window is on the screen, and ends as it closes.
#include "game/tarvana_hra.h"

#include "battlefield/drawing.h"
#include "game/form_kit.h"
#include "game/game_settings.h"
#include "game/sky_picture.h"
#include "game/turns.h"

#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <utility>

namespace {

// Runs once, as soon as the window has been put on the screen for the first time.
class PoVystaveni final : public QObject {
public:
    PoVystaveni(QWindow* okno, std::function<void()> akce)
        : QObject(okno), okno_(okno), akce_(std::move(akce))
    {
        okno->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == okno_ && e->type() == QEvent::Expose && okno_->isExposed()) {
            okno_->removeEventFilter(this);
            // Queued: the window paints its first picture before the game starts.
            QTimer::singleShot(0, okno_, akce_);
            deleteLater();
        }
        return false;
    }

private:
    QWindow* okno_;
    std::function<void()> akce_;
};

} // namespace

void Tform_hra::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (zobrazeno_)
        return;
    zobrazeno_ = true;
    // The first round's turn flash sleeps with its tank on the screen, so the game starts
    // only once the window is really visible, not while it is still being shown.
    const auto zacni = [this] {
        if (!hra_zacala_ && isVisible())
            FormShow();
    };
    QWindow* okno = windowHandle();
    if (!okno || okno->isExposed()) {
        QTimer::singleShot(0, this, zacni);
        return;
    }
    new PoVystaveni(okno, zacni);
    // A platform that never reports the window exposed (minimised at once, say) must not
    // keep the game from starting.
    QTimer::singleShot(500, this, zacni);
}

namespace {

const char* const soubor_nebe = "data/nebe.bmp";

} // namespace

void Tform_hra::FormShow()
{
    hra_zacala_ = true;
    if (nastaveni_hry) {
        const GameSettings n = nastaveni_hry();
        prevezmi(n);
        lbl_jmeno1->setText(QString::fromStdString(n.jmeno[0]));
        lbl_jmeno2->setText(QString::fromStdString(n.jmeno[1]));
    }

    vybav_na_hru(hrac);

    nebe = std::make_unique<QImage>();
    if (!nacti_obrazek_nebe(soubor_nebe, *nebe)) {
        // Without its sky the game does not start; the window stays, to be closed.
        nebe.reset();
        ukaz_zpravu(this,
                    QStringLiteral("Nelze nacist soubor \"%1\".\n%2")
                        .arg(QString::fromLatin1(soubor_nebe),
                             QDir::current().absoluteFilePath(QString::fromLatin1(soubor_nebe))),
                    QMessageBox::Critical, QStringLiteral("Tarvana"));
        return;
    }
    kresli_nebe(platno(), *nebe);

    nove_kolo(*this, 0);
}

void Tform_hra::FormClose()
{
    // The brush lets go of the sky before the picture itself goes.
    if (platno().brush_pattern())
        platno().set_brush_color(platno().brush_color());
    nebe.reset();
}
