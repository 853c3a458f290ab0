// The monkey's dice and inputs (monkey_parts.h): what to send next, drawn from the seed,
// and how it reaches the window the way the platform delivers it.
#include "tests/support/monkey_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace monkey {

namespace {

// Formats a point as "(x,y)" for the trail.
std::string describe(QPoint p)
{
    std::ostringstream s;
    s << '(' << p.x() << ',' << p.y() << ')';
    return s.str();
}

} // namespace

// Draws uniformly from 0 to n - 1; for n of 1 or less it returns 0 without drawing, so such calls
// leave the sequence of later draws unchanged.
int Dice::pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

// Each call draws exactly one value, so a run stays reproducible from its seed only if calls
// happen in the same order.
bool Dice::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

// Negative weights count as zero. For {16, 1, 1, 1} the total is 19 and r lies in 0..18: r below
// 16 gives 0, r = 16 gives 1, r = 17 gives 2 and r = 18 gives 3.
int Dice::choose(std::initializer_list<int> weights)
{
    int total = 0;
    for (int w : weights)
        total += std::max(w, 0);
    int r = pick(total);
    int i = 0;
    for (int w : weights) {
        if (r < std::max(w, 0))
            return i;
        r -= std::max(w, 0);
        ++i;
    }
    // Reached only when every weight is zero or less, so the total is 0.
    return 0;
}

// A popup wins over a modal window, and a modal window wins over the free windows; between a
// visible main menu and a visible about box the dice choose.
QWidget* Inputs::top()
{
    if (QWidget* p = QApplication::activePopupWidget())
        return p;
    if (QWidget* m = QApplication::activeModalWidget())
        return m;
    std::vector<QWidget*> volne;
    if (form_uvod && form_uvod->isVisible())
        volne.push_back(form_uvod);
    if (form_about && form_about->isVisible())
        volne.push_back(form_about);
    if (volne.empty())
        return nullptr;
    return volne[static_cast<std::size_t>(dice_.pick(static_cast<int>(volne.size())))];
}

// Each line holds the event count, the nesting depth ("p" inside a pump) and the window's class;
// the trail keeps the last 40 lines, which fail() attaches to every finding.
void Inputs::note(const QWidget* w, const std::string& what)
{
    std::ostringstream s;
    s << '#' << run_.report.events << " d" << run_.depth << (run_.in_pump ? "p " : " ")
      << (w ? w->window()->metaObject()->className() : "?") << ": " << what;
    if (run_.trace)
        std::fprintf(stderr, "%s\n", s.str().c_str());
    run_.trail.push_back(s.str());
    if (run_.trail.size() > 40)
        run_.trail.pop_front();
}

// The left button is listed three times, so it comes up 3 times in 7.
Qt::MouseButton Inputs::any_button()
{
    static const Qt::MouseButton buttons[] = {Qt::LeftButton,   Qt::LeftButton,   Qt::LeftButton,
                                              Qt::RightButton,  Qt::MiddleButton, Qt::BackButton,
                                              Qt::ForwardButton};
    return buttons[dice_.pick(static_cast<int>(std::size(buttons)))];
}

Qt::KeyboardModifiers Inputs::any_modifiers()
{
    // No modifier 16 times in 19, each single modifier once in 19.
    switch (dice_.choose({16, 1, 1, 1})) {
    case 1: return Qt::ShiftModifier;
    case 2: return Qt::ControlModifier;
    case 3: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

// Maps pos into the top-level window's coordinates and sends through its QWindow, so modal
// blocking applies as for real input; without a native handle nothing is sent or counted.
void Inputs::mouse(QWidget* w, QPoint pos, Qt::MouseButton b, Qt::KeyboardModifiers m,
                   bool release_only, const std::string& what)
{
    QWidget* okno = w->window();
    QWindow* handle = okno->windowHandle();
    if (!handle)
        return;
    QPoint p = w->mapTo(okno, pos);
    if (p.isNull())
        p = QPoint(1, 1); // (0, 0) would mean "the centre" to QTest
    ++run_.report.events;
    note(w, what + (release_only ? " release " : " click ") + std::to_string(int(b)) + " at "
                + describe(p));
    if (release_only)
        QTest::mouseRelease(handle, b, m, p);
    else
        QTest::mouseClick(handle, b, m, p);
}

// Skips null and hidden widgets without counting an event; the point is anywhere in the widget's
// rectangle, and max(1, ...) keeps a zero-sized widget at its corner.
void Inputs::click(QWidget* w, const std::string& what)
{
    if (!w || !w->isVisible())
        return;
    const QRect r = w->rect();
    const QPoint p(r.left() + dice_.pick(std::max(1, r.width())),
                   r.top() + dice_.pick(std::max(1, r.height())));
    mouse(w, p, Qt::LeftButton, Qt::NoModifier, false, what);
}

void Inputs::click_anywhere(QWidget* okno)
{
    // One input in five is a release without a press.
    const QPoint p(dice_.pick(okno->width()), dice_.pick(okno->height()));
    mouse(okno, p, any_button(), any_modifiers(), dice_.chance(0.2), "anywhere");
}

// The key goes to the window's handle, so it reaches whatever widget holds focus in that window,
// not necessarily okno.
void Inputs::key(QWidget* okno, Qt::Key k, Qt::KeyboardModifiers m)
{
    QWindow* handle = okno->window()->windowHandle();
    if (!handle)
        return;
    ++run_.report.events;
    std::ostringstream s;
    s << "key " << QKeySequence(QKeyCombination(m, k)).toString().toStdString();
    note(okno, s.str());
    QTest::keyClick(handle, k, m);
}

void Inputs::any_key(QWidget* okno)
{
    static const Qt::Key keys[] = {
        Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,   Qt::Key_Backtab,   Qt::Key_Space,
        Qt::Key_Escape, Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,        Qt::Key_Down,
        Qt::Key_PageUp, Qt::Key_Home,  Qt::Key_End,   Qt::Key_Backspace, Qt::Key_Delete,
        Qt::Key_F1,     Qt::Key_F4};
    // Named keys 6 in 13, letters with a random modifier 4 in 13, and Alt with one of five letters
    // 3 in 13.
    switch (dice_.choose({6, 4, 3})) {
    case 0: key(okno, keys[dice_.pick(static_cast<int>(std::size(keys)))]); break;
    // Qt's codes for A to Z are consecutive, so this yields any letter.
    case 1: key(okno, static_cast<Qt::Key>(Qt::Key_A + dice_.pick(26)), any_modifiers()); break;
    default: {
        static const Qt::Key alt[] = {Qt::Key_P, Qt::Key_O, Qt::Key_S, Qt::Key_N, Qt::Key_K};
        key(okno, alt[dice_.pick(static_cast<int>(std::size(alt)))], Qt::AltModifier);
    }
    }
}

void Inputs::move_scroll_bar(QWidget* okno)
{
    // With no visible bar the input falls back to a click anywhere; a disabled bar is only ever
    // clicked.
    const auto bars = visible_children<QScrollBar>(okno);
    if (bars.empty())
        return click_anywhere(okno);
    QScrollBar* s = bars[static_cast<std::size_t>(dice_.pick(static_cast<int>(bars.size())))];
    const int how = s->isEnabled() ? dice_.choose({4, 3, 3}) : 2;
    if (how == 0) {
        // Dragging the thumb.
        const int v = s->minimum() + dice_.pick(s->maximum() - s->minimum() + 1);
        ++run_.report.events;
        note(s, "drag scroll bar to " + std::to_string(v));
        s->setValue(v);
    } else if (how == 1) {
        static const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        const auto a = actions[dice_.pick(static_cast<int>(std::size(actions)))];
        ++run_.report.events;
        note(s, "scroll bar action " + std::to_string(int(a)));
        s->triggerAction(a);
    } else {
        click(s, "scroll bar");
    }
}

void Inputs::select_combo(QWidget* okno)
{
    const auto combos = visible_children<QComboBox>(okno);
    if (combos.empty())
        return click_anywhere(okno);
    QComboBox* c = combos[static_cast<std::size_t>(dice_.pick(static_cast<int>(combos.size())))];
    // A disabled or empty combo is only clicked; otherwise a choice 5 times in 8, a click 3 times
    // in 8.
    const int how = c->isEnabled() && c->count() > 0 ? dice_.choose({5, 2, 1}) : 2;
    if (how == 0) {
        // A choice from the opened list.
        const int i = dice_.pick(c->count());
        ++run_.report.events;
        note(c, "select item " + std::to_string(i));
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it
        // is emitted here as a real selection would.
        emit c->activated(i);
    } else if (how == 1) {
        click(c, "combo (opens its list)");
    } else {
        click(c, "combo");
    }
}

void Inputs::press(QPushButton* b, Qt::Key accelerator)
{
    if (!b || !b->isVisible())
        return;
    // Passing no accelerator (0) gives its path weight zero, leaving click 5 in 6 and Enter/Space
    // 1 in 6.
    switch (dice_.choose({5, accelerator ? 3 : 0, 1})) {
    case 1: key(b, accelerator, Qt::AltModifier); break;
    case 2:
        // Focus moves only to an enabled button in the active window; otherwise the key goes to
        // whatever already holds focus.
        if (b->isEnabled() && b->window()->isActiveWindow())
            b->setFocus(Qt::TabFocusReason);
        key(b, dice_.chance(0.5) ? Qt::Key_Space : Qt::Key_Return);
        break;
    default: click(b, b->text().toStdString()); break;
    }
}

void Inputs::close_window(QWidget* w)
{
    ++run_.report.events;
    note(w, "close box");
    // Closes directly with close(), not through the platform's close box, and still counts as an
    // event.
    w->close();
}

} // namespace monkey
