// The network link of the settings window on loopback: a server on a port of the test's
// own, the game's own client, raw peers, and the event log they leave.
#include "settings/network_link.h"
#include "settings/tarvana_nastaveni.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Readable failures.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The text the log holds before any event has been written. Because events() lists the newest line
// first, this line is always last, as long as the log has not been cleared.
const QString designed_line = QStringLiteral("Podrobnosti o internetove komunikaci...");
// The line a peer on loopback leaves, once events() has cut off its stamp. The leading blank
// belongs to the second capture group of the pattern in events().
const QString local_peer = QStringLiteral(" Connected:localhost (127.0.0.1)");

// The log split into lines, newest first, with each time stamp checked and cut off.
QStringList events(const Tform_nastaveni& okno)
{
    // Group 1 takes the stamp lazily, up to the first event marker, so a stamp with blanks in it
    // still splits right. For example, "5:03:09 PM Server Socket - Listen" gives "5:03:09 PM" and
    // " Server Socket - Listen". Lines without a marker, such as designed_line, are kept whole.
    static const QRegularExpression line(
        QStringLiteral("^(.*?)( (?:Client|Server) Socket - .*| Connected:.*)$"));
    const QLocale locale = QLocale::system();
    // Stamps are read back with the format sit::format_casu gives for the system locale. A stamp
    // that does not fit that format parses to an invalid QTime and fails the check below.
    const QString format = sit::format_casu(locale);
    QStringList result;
    // QString::split keeps empty parts, so an empty log still gives one empty line.
    for (const QString& text : okno.mmb_internet->toPlainText().split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch()) {
            result << text;
            continue;
        }
        const QTime stamp = locale.toTime(m.captured(1), format);
        EXPECT_TRUE(stamp.isValid()) << "stamp of: " << text.toStdString();
        // secsTo gives a signed difference within one day, so near midnight it wraps. For example,
        // a stamp at 23:59:50 read at 00:00:10 gives 86380, which the upper bound accepts as 20
        // seconds old.
        const int off = std::abs(stamp.secsTo(QTime::currentTime()));
        EXPECT_TRUE(off < 60 || off > 86400 - 60) << text.toStdString();
        result << m.captured(2);
    }
    return result;
}

QString status(const Tform_nastaveni& okno) { return okno.lbl_info_internet->text(); }

// Runs the event loop until the socket reports UnconnectedState. Returns false if that has not
// happened within 3 s.
bool closes(const QTcpSocket& socket)
{
    const auto closed = [&] { return socket.state() == QAbstractSocket::UnconnectedState; };
    return QTest::qWaitFor(closed, 3000);
}

// The designed line is the oldest, so it goes at the end of a newest-first list.
QStringList with_designed(QStringList lines)
{
    lines << designed_line;
    return lines;
}

// Answers each message box as soon as it is up, and keeps what it said together with what
// the window showed at that moment.
struct Dialogs {
    // One snapshot per box: its text, icon and button count, and the window's status and parsed
    // log at that moment.
    struct Seen {
        QString text;
        QMessageBox::Icon icon;
        qsizetype buttons;
        QString status;
        QStringList log;
    };
    // Not owned. It is read on every tick that finds a box, so the window has to exist while the
    // timer runs.
    const Tform_nastaveni* okno;
    std::vector<Seen> seen;
    QTimer timer;

    explicit Dialogs(const Tform_nastaveni* o) : okno(o)
    {
        // A timer fires in any running event loop, including the one a modal box spins. This is
        // how a box raised inside a click() is recorded and answered before that click() returns.
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // Ticks with no active modal widget, or with one that is not a QMessageBox, do
            // nothing.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The snapshot is taken before the click, so status and log are as they stood while
            // the box was up.
            seen.push_back(
                {box->text(), box->icon(), box->buttons().size(), status(*okno), events(*okno)});
            // Presses the first button. The tests expect boxes with one button, so this is the
            // only way to close them.
            box->buttons().front()->click();
        });
        timer.start();
    }
};

// Several test runs share this machine, and the game itself may be running: each test
// takes a port nobody listens on instead of the game's own.
quint16 test_port()
{
    // Computed once per process. Listening on port 0 lets the system choose a free port. The probe
    // closes when the lambda returns, and every later call gets the same number.
    static const quint16 port = [] {
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::AnyIPv4, 0));
        return probe.serverPort();
    }();
    return port;
}

// A bare socket on the test port. A failed connect is recorded as a test failure, but the socket
// is still returned.
std::unique_ptr<QTcpSocket> raw_peer()
{
    auto peer = std::make_unique<QTcpSocket>();
    peer->connectToHost(QHostAddress::LocalHost, test_port());
    EXPECT_TRUE(peer->waitForConnected(2000)) << peer->errorString().toStdString();
    return peer;
}

// True when something accepts a connection on the test port within 1 s. The probe disconnects when
// it goes out of scope.
bool port_accepts()
{
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, test_port());
    return probe.waitForConnected(1000);
}

// A resolver that keeps every lookup until the test answers it, as a slow name server would.
struct LateResolver {
    // Holds the address that was asked about and the callback. Calling the callback later delivers
    // the name.
    struct Request {
        QHostAddress address;
        sit::Odpoved answer;
    };
    std::vector<Request> requests;

    // The returned lambda captures this and ignores its QObject argument. Each lookup is only
    // stored; nothing is answered until the test calls answer.
    sit::Resolver seam()
    {
        return [this](const QHostAddress& address, QObject*, sit::Odpoved answer) {
            requests.push_back({address, std::move(answer)});
        };
    }
};

class NetworkTest : public ::testing::Test {
protected:
    // Owns every window made in the test. The references handed out stay valid until TearDown
    // clears the vector.
    std::vector<std::unique_ptr<Tform_nastaveni>> okna;

    // A shown settings window switched to the network game type, in the given role.
    Tform_nastaveni& window(bool klient = false)
    {
        okna.push_back(std::make_unique<Tform_nastaveni>());
        Tform_nastaveni& o = *okna.back();
        // Set before any role button is pressed, so both the server and the client use this test's
        // port.
        o.sitove_spojeni->port = test_port();
        o.show();
        // QAbstractButton::click does nothing on a disabled button, so the button is enabled
        // first.
        o.rdb_internet->setEnabled(true);
        o.rdb_internet->click();
        // Without klient the window keeps the role it starts with.
        if (klient)
            o.rdb_klient->click();
        return o;
    }

    Tform_nastaveni& server()
    {
        Tform_nastaveni& o = window();
        o.btn_server->click();
        EXPECT_TRUE(o.sitove_spojeni->server_socket->isListening());
        return o;
    }

    // A server window and a second window whose client is connected to it.
    std::pair<Tform_nastaveni*, Tform_nastaveni*> connected_pair()
    {
        // Two separate windows in okna, so host and guest each keep their own log and sockets.
        Tform_nastaveni& host = server();
        Tform_nastaveni& guest = window(true);
        guest.btn_klient->click();
        // Both ends have written all they will before the test goes on.
        EXPECT_TRUE(wait_for_line(host, local_peer));
        EXPECT_TRUE(wait_for_line(guest, local_peer));
        return {&host, &guest};
    }

    // Re-parses the whole log on each poll, which also re-runs the stamp checks in events().
    static bool wait_for_line(const Tform_nastaveni& o, const QString& line)
    {
        return QTest::qWaitFor([&] { return events(o).contains(line); }, 3000);
    }

    void TearDown() override
    {
        // Destroys the windows and their sockets. The posted DeferredDelete events are then run,
        // because no event loop runs after the test; objects queued with deleteLater are freed
        // before the next test.
        okna.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST(NetworkTimeFormat, LongTimeWithoutZoneName)
{
    struct Case {
        const char* locale;
        QTime time;
        QString expected;
    } cases[] = {
        {"C", QTime(5, 20, 49), QStringLiteral("05:20:49")},
        {"en_US", QTime(17, 3, 9), QStringLiteral("5:03:09 PM")},
        {"en_US", QTime(0, 0, 0), QStringLiteral("12:00:00 AM")},
        {"cs_CZ", QTime(5, 20, 49), QStringLiteral("5:20:49")},
        {"de_DE", QTime(23, 59, 59), QStringLiteral("23:59:59")},
    };
    // Each case builds its locale by name. 12-hour locales keep their AM/PM marker, and the hour
    // is not padded where the locale does not pad it.
    for (const Case& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(sit::dlouhy_cas(locale, c.time), c.expected) << c.locale;
    }
    // A zone name at the front of a format goes as well, blanks and all.
    const QString ko = sit::format_casu(QLocale(QStringLiteral("ko_KR")));
    EXPECT_FALSE(ko.contains(QLatin1Char('t'))) << ko.toStdString();
    EXPECT_EQ(ko, ko.trimmed());
}

// Once listening, every role control and OK are disabled. port_accepts proves the listen is on the
// test port.
TEST_F(NetworkTest, ServerListensAndLocksRoleControls)
{
    Tform_nastaveni& o = server();
    EXPECT_EQ(events(o), with_designed({QStringLiteral(" Server Socket - Listen")}));
    EXPECT_EQ(status(o), QStringLiteral("Cekani na spoluhrace..."));
    for (QWidget* w : std::initializer_list<QWidget*>{o.btn_server, o.btn_klient, o.edt_adresa,
                                                      o.rdb_server, o.rdb_klient, o.btn_ok})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_TRUE(port_accepts());
}

TEST_F(NetworkTest, OwnClientConnectsToOwnServerAndLeaves)
{
    Tform_nastaveni& host = server();
    Tform_nastaveni& guest = window(true);
    guest.btn_klient->click();

    // Newest first: Lookup, Connecting and Connect come before the peer's Connected line.
    const QString connected = local_peer;
    ASSERT_TRUE(wait_for_line(guest, connected));
    EXPECT_EQ(events(guest), with_designed({connected, QStringLiteral(" Client Socket - Connect"),
                                            QStringLiteral(" Client Socket - Connecting"),
                                            QStringLiteral(" Client Socket - Lookup")}));
    EXPECT_EQ(status(guest), QStringLiteral("Spojeni se serverem bylo uspesne!"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{guest.btn_server, guest.btn_klient, guest.edt_adresa,
                                         guest.rdb_server, guest.rdb_klient, guest.btn_ok})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();

    // The host writes its line only when the connection reaches it, hence the wait.
    ASSERT_TRUE(wait_for_line(host, connected));
    EXPECT_EQ(events(host),
              with_designed({connected, QStringLiteral(" Server Socket - Client Connect"),
                             QStringLiteral(" Server Socket - Accept"),
                             QStringLiteral(" Server Socket - GetSocket"),
                             QStringLiteral(" Server Socket - Listen")}));
    EXPECT_EQ(status(host), QStringLiteral("Spojeni s klientem bylo uspesne!"));

    // The guest leaves by choosing a local game: its socket reports the close, then the
    // game type sets its own texts.
    guest.rdb_clovek_pocitac->click();
    // Read straight after the click without waiting: the guest's Disconnect line is written while
    // the click is handled.
    EXPECT_EQ(events(guest).front(), QStringLiteral(" Client Socket - Disconnect"));
    EXPECT_EQ(status(guest), QStringLiteral("Neni aktivni."));
    EXPECT_TRUE(guest.btn_ok->isEnabled());

    // The host learns of the close only over the network, so this waits for it.
    ASSERT_TRUE(wait_for_line(host, QStringLiteral(" Server Socket - Client Disconnect")));
    EXPECT_EQ(events(host).front(), QStringLiteral(" Server Socket - Client Disconnect"));
    EXPECT_EQ(status(host), QStringLiteral("Klient se odpojil! Cekani na pripojeni..."));
    EXPECT_TRUE(host.sitove_spojeni->server_socket->isListening());
    EXPECT_TRUE(port_accepts());
}

TEST_F(NetworkTest, ConnectedClientIsNotToldWhenServerCloses)
{
    auto [host, guest] = connected_pair();
    const QStringList before = events(*guest);

    // The server side closes. The 200 ms wait gives any event on the guest's side time to arrive
    // before the log is compared.
    host->rdb_clovek_clovek->click();
    EXPECT_FALSE(port_accepts());
    QTest::qWait(200);
    EXPECT_EQ(events(*guest), before);
    EXPECT_EQ(status(*guest), QStringLiteral("Spojeni se serverem bylo uspesne!"));

    // Closing it from this side is still reported, once.
    guest->rdb_clovek_clovek->click();
    guest->rdb_clovek_pocitac->click();
    QStringList expected = before;
    expected.prepend(QStringLiteral(" Client Socket - Disconnect"));
    EXPECT_EQ(events(*guest), expected);
}

TEST_F(NetworkTest, FailedConnectReportsDisconnectBeforeTheDialog)
{
    const QString lookup = QStringLiteral(" Client Socket - Lookup");
    const QString connecting = QStringLiteral(" Client Socket - Connecting");
    const QString disconnect = QStringLiteral(" Client Socket - Disconnect");
    struct Case {
        const char* address;
        QStringList expected;
    } cases[] = {
        // clang-format off
        {"127.0.0.1", {disconnect, connecting, lookup}},  // nothing listens
        {"localhost", {disconnect, connecting, lookup}},
        {"nikde.invalid", {disconnect, lookup}},  // the name does not resolve
        // clang-format on
    };
    // For the loopback cases nothing listens on the test port. The ".invalid" name never resolves,
    // so that attempt stops after Lookup, without Connecting.
    for (const Case& c : cases) {
        Tform_nastaveni& o = window(true);
        o.edt_adresa->setText(QString::fromLatin1(c.address));
        // Started before the click, so its timer is running when the box opens inside the click.
        Dialogs dialogs(&o);
        o.btn_klient->click();

        ASSERT_EQ(dialogs.seen.size(), 1u) << c.address;
        const Dialogs::Seen& d = dialogs.seen.front();
        EXPECT_EQ(d.text, QStringLiteral("Chyba: Spojeni se serverem bylo neuspesne!"));
        EXPECT_EQ(d.icon, QMessageBox::Critical);
        EXPECT_EQ(d.buttons, 1);
        EXPECT_EQ(d.status, QStringLiteral("Spojeni preruseno!")) << c.address;
        EXPECT_EQ(d.log, with_designed(c.expected)) << c.address;

        // Back to the client role, ready for another try.
        EXPECT_TRUE(o.rdb_server->isEnabled());
        EXPECT_TRUE(o.rdb_klient->isEnabled());
        EXPECT_TRUE(o.btn_klient->isEnabled());
        EXPECT_TRUE(o.edt_adresa->isEnabled());
        EXPECT_FALSE(o.edt_jmeno1->isEnabled());
        EXPECT_FALSE(o.btn_ok->isEnabled());
        // The attempt leaves the socket closed, ready for another try.
        EXPECT_EQ(o.sitove_spojeni->client_socket->state(), QAbstractSocket::UnconnectedState);
    }
}

TEST_F(NetworkTest, ConnectToUnansweringServerGivesUpInBoundedTime)
{
    // A server with a full accept queue never answers a further connect.
    QTcpServer silent;
    silent.setListenBacklogSize(0);
    // The game's client connects to this port. With accepting paused, the filler peer takes the
    // queue's only place.
    ASSERT_TRUE(silent.listen(QHostAddress::AnyIPv4, test_port()));
    silent.pauseAccepting();
    auto filler = raw_peer();

    Tform_nastaveni& o = window(true);
    const int limit = 400;
    // Bounds the attempt. The click returns only after the box is answered, so the measured time
    // covers the whole attempt.
    o.sitove_spojeni->limit_pripojeni_ms = limit;
    Dialogs dialogs(&o);
    QElapsedTimer clock;
    clock.start();
    o.btn_klient->click();
    const qint64 took = clock.elapsed();

    // The attempt lasts at least about the limit, allowing 50 ms of timer slack, and at most 3 s
    // beyond it.
    EXPECT_GE(took, limit - 50);
    EXPECT_LT(took, limit + 3000);
    ASSERT_EQ(dialogs.seen.size(), 1u);
    EXPECT_EQ(dialogs.seen.front().log.front(), QStringLiteral(" Client Socket - Disconnect"));
}

TEST_F(NetworkTest, PortInUseShowsDialogAndChangesNothing)
{
    // The port is taken on IPv4 any, on any address, and on loopback alone. Each of the three must
    // be refused.
    const QHostAddress blockers[] = {QHostAddress(QHostAddress::AnyIPv4),
                                     QHostAddress(QHostAddress::Any),
                                     QHostAddress(QHostAddress::LocalHost)};
    for (const QHostAddress& where : blockers) {
        // Scoped to one round, so the port is free again when the next blocker listens.
        QTcpServer blocker;
        ASSERT_TRUE(blocker.listen(where, test_port()));
        Tform_nastaveni& o = window();
        Dialogs dialogs(&o);
        o.btn_server->click();

        ASSERT_EQ(dialogs.seen.size(), 1u) << where.toString().toStdString();
        EXPECT_EQ(dialogs.seen.front().text,
                  QStringLiteral("Chyba: Jeden server je jiz na tomto pocitaci aktivni!"));
        EXPECT_EQ(dialogs.seen.front().icon, QMessageBox::Critical);
        EXPECT_EQ(dialogs.seen.front().buttons, 1);
        // Refusal changes nothing: the log holds only the designed line, and the role controls
        // stay usable.
        EXPECT_EQ(events(o), QStringList{designed_line});
        EXPECT_EQ(status(o), QStringLiteral("Zvolte typ pripojeni pres internet."));
        EXPECT_TRUE(o.btn_server->isEnabled());
        EXPECT_TRUE(o.rdb_klient->isEnabled());
        EXPECT_FALSE(o.sitove_spojeni->server_socket->isListening());
    }
}

TEST_F(NetworkTest, SecondGameServerOnThisComputerIsRefused)
{
    // The first window already listens on the test port, so the second one's listen must fail.
    server();
    Tform_nastaveni& second = window();
    Dialogs dialogs(&second);
    second.btn_server->click();
    ASSERT_EQ(dialogs.seen.size(), 1u);
    EXPECT_EQ(dialogs.seen.front().text,
              QStringLiteral("Chyba: Jeden server je jiz na tomto pocitaci aktivni!"));
}

TEST_F(NetworkTest, PeerDataIsLoggedOnceAndDiscarded)
{
    Tform_nastaveni& o = server();
    auto peer = raw_peer();
    ASSERT_TRUE(wait_for_line(o, QStringLiteral(" Server Socket - Client Connect")));

    // Raw bytes, not a game message. Only the fact of a read is logged.
    peer->write("hello");
    ASSERT_TRUE(wait_for_line(o, QStringLiteral(" Server Socket - Client Read")));
    EXPECT_EQ(events(o).front(), QStringLiteral(" Server Socket - Client Read"));

    // A flood: 16 MiB in pieces. It costs the server no memory and the log one line.
    const QByteArray piece(64 * 1024, 'x');
    // 256 × 64 KiB is 16 MiB. Processing events between writes lets the peer send and the server
    // read as the data goes.
    for (int i = 0; i < 256; ++i) {
        peer->write(piece);
        QCoreApplication::processEvents();
    }
    // Allows up to 20 s for the peer to send everything, then 200 ms for the server to read the
    // tail.
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer->bytesToWrite() == 0; }, 20000));
    QTest::qWait(200);
    // The accepted connection is a child socket of the server. Zero bytes available means all that
    // arrived was read and dropped.
    const auto kept = o.sitove_spojeni->server_socket->findChildren<QTcpSocket*>();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.front()->bytesAvailable(), 0);
    // However many reads the flood took, the log gains one Read line.
    EXPECT_EQ(events(o).count(QStringLiteral(" Server Socket - Client Read")), 1);
    EXPECT_FALSE(o.mmb_internet->toPlainText().contains(QStringLiteral("hello")));

    peer->disconnectFromHost();
    ASSERT_TRUE(wait_for_line(o, QStringLiteral(" Server Socket - Client Disconnect")));
    EXPECT_EQ(events(o).front(), QStringLiteral(" Server Socket - Client Disconnect"));
    EXPECT_EQ(status(o), QStringLiteral("Klient se odpojil! Cekani na pripojeni..."));
    EXPECT_FALSE(o.btn_ok->isEnabled());

    // Still listening for the next player.
    auto next = raw_peer();
    // A second Connect line shows the server accepted the next peer after the first one left.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return events(o).count(QStringLiteral(" Server Socket - Client Connect")) == 2; },
        3000));
    EXPECT_EQ(status(o), QStringLiteral("Spojeni s klientem bylo uspesne!"));
}

TEST_F(NetworkTest, EventsWhileHiddenChangeNothing)
{
    Tform_nastaveni& o = server();
    o.hide();
    const QStringList log = events(o);
    const QString status_before = status(o);

    auto peer = raw_peer();
    // Data, a pause and a close: each event reaches the hidden window. The log and status must not
    // change, though the server still accepts connections.
    peer->write("data");
    peer->flush();
    QTest::qWait(100);
    peer->disconnectFromHost();
    const QTcpServer& server = *o.sitove_spojeni->server_socket;
    // The accepted connection is no longer a child of the server once it has closed.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.findChildren<QTcpSocket*>().isEmpty(); }, 3000));
    // Runs pending deferred deletions, so anything done when the connection is deleted has
    // happened before the log is compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(events(o), log);
    EXPECT_EQ(status(o), status_before);
    EXPECT_FALSE(o.btn_server->isEnabled());
    EXPECT_TRUE(o.sitove_spojeni->server_socket->isListening());
}

TEST_F(NetworkTest, HiddenClientStillClosesItsSocket)
{
    auto [host, guest] = connected_pair();
    const QStringList log = events(*guest);

    guest->hide();
    // Called directly on the hidden window. The log and status stay as they were, yet the socket
    // still closes.
    guest->client_socketDisconnect();
    EXPECT_EQ(events(*guest), log);
    EXPECT_EQ(status(*guest), QStringLiteral("Spojeni se serverem bylo uspesne!"));
    // The server sees the connection go.
    EXPECT_TRUE(wait_for_line(*host, QStringLiteral(" Server Socket - Client Disconnect")));
}

TEST_F(NetworkTest, ConnectionErrorStopsServerAndIsReported)
{
    // The same error is raised once with the window shown and once hidden. The box appears in both
    // cases.
    for (const bool visible : {true, false}) {
        Tform_nastaveni& o = server();
        auto peer = raw_peer();
        ASSERT_TRUE(wait_for_line(o, local_peer));
        QTcpSocket* connection =
            o.sitove_spojeni->server_socket->findChildren<QTcpSocket*>().front();
        // Read before the signal. Emitting errorOccurred by hand does not change the socket's
        // error string, and the box must show exactly that string.
        const QString message = connection->errorString();
        if (!visible)
            o.hide();
        const QStringList log = events(o);
        const QString status_before = status(o);

        Dialogs dialogs(&o);
        // Raises the error with no real fault on the connection.
        emit connection->errorOccurred(QAbstractSocket::NetworkError);

        // The server stops listening whether the window is shown or not.
        EXPECT_FALSE(o.sitove_spojeni->server_socket->isListening()) << visible;
        ASSERT_EQ(dialogs.seen.size(), 1u) << visible;
        EXPECT_EQ(dialogs.seen.front().text, message);
        if (visible) {
            EXPECT_EQ(dialogs.seen.front().log.front(),
                      QStringLiteral(" Server Socket - Client Error"));
            EXPECT_EQ(dialogs.seen.front().status, QStringLiteral("Spojeni preruseno!"));
            EXPECT_TRUE(o.btn_server->isEnabled());
            EXPECT_TRUE(o.rdb_klient->isEnabled());
            EXPECT_FALSE(o.btn_ok->isEnabled());
        } else {
            EXPECT_EQ(events(o), log);
            EXPECT_EQ(status(o), status_before);
        }
        // The peer's connection went with the server.
        EXPECT_TRUE(closes(*peer));
        // Removes this round's window before the next round starts a server of its own.
        okna.clear();
    }
}

TEST_F(NetworkTest, LocalGameTypeDeactivatesBothSockets)
{
    Tform_nastaveni& o = server();
    auto peer = raw_peer();
    // The same window also joins its own server as a client.
    o.rdb_klient->setChecked(true);
    o.btn_klient->click();
    // Checked straight after the click, so the connect has finished within it.
    ASSERT_EQ(o.sitove_spojeni->client_socket->state(), QAbstractSocket::ConnectedState);
    // The raw peer and the own client seen by the server, the server seen by the client.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events(o).count(local_peer) == 3; }, 3000));

    // One click on a local game type stops the listen, drops the raw peer and closes the window's
    // own client.
    o.rdb_clovek_pocitac->click();
    EXPECT_FALSE(o.sitove_spojeni->server_socket->isListening());
    EXPECT_FALSE(port_accepts());
    EXPECT_EQ(o.sitove_spojeni->client_socket->state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(closes(*peer));
    EXPECT_EQ(events(o).front(), QStringLiteral(" Client Socket - Disconnect"));
    EXPECT_EQ(status(o), QStringLiteral("Neni aktivni."));
    EXPECT_TRUE(o.btn_ok->isEnabled());
}

// The peer's name comes from a resolver that answers only when the test says: the window
// goes on handling its peers meanwhile, and the log still shows each line where its event
// belongs, the " Connected:" line right above its connect line.
TEST_F(NetworkTest, PeerNameComesLateAndTheLogKeepsItsOrder)
{
    // Installed before the listen starts, so every lookup for an accepted peer goes to the test.
    LateResolver resolver;
    Tform_nastaveni& o = window();
    o.sitove_spojeni->resolver = resolver.seam();
    o.btn_server->click();

    auto first = raw_peer();
    auto second = raw_peer();
    // Both lookups are pending, and neither peer's Connected line has been written yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return resolver.requests.size() == 2; }, 3000));
    for (const LateResolver::Request& r : resolver.requests)
        EXPECT_EQ(r.address, QHostAddress(QHostAddress::LocalHost));
    const QString connect = QStringLiteral(" Server Socket - Client Connect");
    const QString accept = QStringLiteral(" Server Socket - Accept");
    const QString get_socket = QStringLiteral(" Server Socket - GetSocket");
    // Everything up to the first peer's connect. Each later line is held back behind the missing
    // first name.
    const QStringList until_first_name =
        with_designed({connect, accept, get_socket, QStringLiteral(" Server Socket - Listen")});
    EXPECT_EQ(events(o), until_first_name);

    // Not blocked: the first peer's data and its leaving are handled at once, only their
    // lines wait.
    first->write("x");
    first->disconnectFromHost();
    // The status changes at once, even though the matching log lines are still held.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return status(o) == QStringLiteral("Klient se odpojil! Cekani na pripojeni..."); },
        3000));
    EXPECT_FALSE(o.btn_ok->isEnabled());
    EXPECT_EQ(events(o), until_first_name);

    // The second answer first: its line still waits for the first.
    resolver.requests[1].answer(QStringLiteral("druhy"));
    EXPECT_EQ(events(o), until_first_name);

    // The first answer releases every held line in event order. Oldest first: the first peer's
    // name, the second peer's accept lines and name, then the first peer's Read and Disconnect.
    resolver.requests[0].answer(QStringLiteral("prvni"));
    EXPECT_EQ(events(o),
              QStringList({QStringLiteral(" Server Socket - Client Disconnect"),
                           QStringLiteral(" Server Socket - Client Read"),
                           QStringLiteral(" Connected:druhy (127.0.0.1)"), connect, accept,
                           get_socket, QStringLiteral(" Connected:prvni (127.0.0.1)")})
                  + until_first_name);
}

// A name that does not come in time is written as unknown, and its late answer is dropped.
TEST_F(NetworkTest, PeerNameThatNeverComesIsWrittenEmpty)
{
    server();
    LateResolver resolver;
    Tform_nastaveni& guest = window(true);
    guest.sitove_spojeni->resolver = resolver.seam();
    // A name that takes longer than 100 ms is written as unknown.
    guest.sitove_spojeni->limit_jmena_ms = 100;
    guest.btn_klient->click();

    const QStringList connect = with_designed({QStringLiteral(" Client Socket - Connect"),
                                               QStringLiteral(" Client Socket - Connecting"),
                                               QStringLiteral(" Client Socket - Lookup")});
    // The connect lines are already written. The Connected line waits for the name.
    EXPECT_EQ(events(guest), connect);
    EXPECT_EQ(status(guest), QStringLiteral("Spojeni se serverem bylo uspesne!"));
    ASSERT_EQ(resolver.requests.size(), 1u);

    // Leaving before the name is known: the line waits behind the missing name.
    guest.rdb_clovek_pocitac->click();
    // Right after the click the Disconnect line is also held, behind the pending name.
    EXPECT_EQ(events(guest), connect);
    const QString unknown = QStringLiteral(" Connected: (127.0.0.1)");
    // When the limit runs out, the name is written empty between the blank and the parentheses.
    // The held Disconnect follows it.
    ASSERT_TRUE(wait_for_line(guest, unknown));
    QStringList expected = connect;
    expected.prepend(unknown);
    expected.prepend(QStringLiteral(" Client Socket - Disconnect"));
    EXPECT_EQ(events(guest), expected);

    // The late answer finds its line already written and adds nothing.
    resolver.requests.front().answer(QStringLiteral("pozde"));
    EXPECT_EQ(events(guest), expected);
}

} // namespace
