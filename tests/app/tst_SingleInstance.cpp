// The hand-over between a later start and the running host, over the socket in a folder of the
// test's own: what a later start sends arrives whole, what is not a command line is dropped
// without harm, and a host that does not answer is reported.

#include "process/SingleInstance.h"

#include <QDataStream>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <future>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a later start in another thread gets from claim(), and its error text.
struct Outcome {
    SingleInstance::Role role;
    QString error;
};

std::future<Outcome> laterStart(const QString& directory, const QStringList& arguments)
{
    return std::async(std::launch::async, [directory, arguments] {
        SingleInstance later(directory);
        const SingleInstance::Role role = later.claim(arguments);
        return Outcome { role, later.errorString() };
    });
}

int connectedSocket(const QString& path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// A start of its own process, as instance_claimer makes it.
std::unique_ptr<QProcess> claimer(const QString& directory)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(INSTANCE_CLAIMER), { directory });
    return process;
}

QByteArray wish(const QStringList& arguments)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << arguments;
    return bytes;
}

} // namespace

class tst_SingleInstance : public QObject {
    Q_OBJECT

private slots:
    void laterStartHandsOver();
    void whatIsNotAWishIsDropped_data();
    void whatIsNotAWishIsDropped();
    void silentHostIsReported();
    void startsAtTheSameMomentMeet();
    void killedHostIsTakenOver();
};

// The arguments arrive as they were, and the socket is for its owner only.
void tst_SingleInstance::laterStartHandsOver()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QSignalSpy wishes(&first, &SingleInstance::wished);
    QCOMPARE(first.claim({ QStringLiteral("dialharbor") }), SingleInstance::Role::First);
    const QFileInfo socket(folder.filePath(QStringLiteral("dialharbor.socket")));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QVERIFY(socket.exists());
    QCOMPARE(socket.permissions() & others, QFile::Permissions());

    const QStringList arguments { QStringLiteral("dialharbor"), QStringLiteral("--lang"),
        QStringLiteral("fr"), QString(), QStringLiteral("Zürich ✓") };
    std::future<Outcome> later = laterStart(folder.path(), arguments);
    QTRY_COMPARE(wishes.count(), 1);
    const Outcome outcome = later.get();
    QCOMPARE(outcome.role, SingleInstance::Role::HandedOver);
    QCOMPARE(wishes.at(0).at(0).toStringList(), arguments);
}

void tst_SingleInstance::whatIsNotAWishIsDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Cut short, a wish is only dropped once the caller gives up.
    QTest::addColumn<bool>("givesUp");
    const QByteArray whole = wish({ QStringLiteral("dialharbor"), QStringLiteral("--lang") });
    QTest::newRow("cut short") << whole.left(whole.size() - 3) << true;
    // Claims some two thousand million strings.
    QTest::newRow("count beyond the bytes") << QByteArray(16, 'x') << false;
    QTest::newRow("more than a command line")
        << wish({ QString(40 * 1024, QLatin1Char('x')) }) << false;
    // A list of one string whose length is odd: no UTF-16 text has it.
    QTest::newRow("garbage") << QByteArray::fromHex("00000001000000030041") << false;
    QTest::newRow("trailing bytes") << whole + "tail" << false;
}

// The caller is hung up on without an answer, and the host goes on hearing later starts.
void tst_SingleInstance::whatIsNotAWishIsDropped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, givesUp);
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QSignalSpy wishes(&first, &SingleInstance::wished);
    QCOMPARE(first.claim({ QStringLiteral("dialharbor") }), SingleInstance::Role::First);

    const int socket = connectedSocket(folder.filePath(QStringLiteral("dialharbor.socket")));
    QVERIFY(socket >= 0);
    QCOMPARE(::send(socket, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL),
        ssize_t(bytes.size()));
    if (givesUp)
        ::shutdown(socket, SHUT_WR);
    char answer = 0;
    ssize_t read = 0;
    QTRY_VERIFY(
        (read = ::recv(socket, &answer, 1, MSG_DONTWAIT)) == 0 || (read < 0 && errno != EAGAIN));
    ::close(socket);
    QCOMPARE(wishes.count(), 0);

    std::future<Outcome> later = laterStart(folder.path(), { QStringLiteral("again") });
    QTRY_COMPARE(wishes.count(), 1);
    QCOMPARE(later.get().role, SingleInstance::Role::HandedOver);
}

// A host that holds the lock and lets the call hang is reported once the wait is over.
void tst_SingleInstance::silentHostIsReported()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QCOMPARE(first.claim({ QStringLiteral("dialharbor") }), SingleInstance::Role::First);
    // The event loop does not run, so the call is accepted by nobody.
    const Outcome outcome = laterStart(folder.path(), { QStringLiteral("again") }).get();
    QCOMPARE(outcome.role, SingleInstance::Role::Failed);
    QVERIFY2(outcome.error.contains(QStringLiteral("does not answer")), qPrintable(outcome.error));
}

// Two processes started together: whichever takes the lock, the other reaches it, also in the
// moment between the lock and the socket.
void tst_SingleInstance::startsAtTheSameMomentMeet()
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTemporaryDir folder;
        std::unique_ptr<QProcess> starts[] = { claimer(folder.path()), claimer(folder.path()) };
        QVERIFY(starts[0]->waitForStarted() && starts[1]->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(starts[0]->state() == QProcess::NotRunning
                || starts[1]->state() == QProcess::NotRunning,
            15000);
        const int ended = starts[0]->state() == QProcess::NotRunning ? 0 : 1;
        QProcess& later = *starts[ended];
        QProcess& first = *starts[1 - ended];
        QCOMPARE(later.readAllStandardOutput(), QByteArray("handed over\n"));
        QCOMPARE(later.exitCode(), 0);
        QByteArray heard;
        QTRY_VERIFY_WITH_TIMEOUT((heard += first.readAllStandardOutput()).contains("wished"), 5000);
        QVERIFY2(heard.startsWith("first\n"), heard.constData());
        first.terminate();
        QVERIFY(first.waitForFinished());
    }
}

// A host killed without a chance to clean up leaves its lock and socket; the next start takes
// both over.
void tst_SingleInstance::killedHostIsTakenOver()
{
    QTemporaryDir folder;
    std::unique_ptr<QProcess> host = claimer(folder.path());
    for (int attempt = 0; attempt < 20; ++attempt) {
        QVERIFY(host->waitForReadyRead());
        QCOMPARE(host->readAllStandardOutput(), QByteArray("first\n"));
        QCOMPARE(::kill(pid_t(host->processId()), SIGTERM), 0);
        // The next one starts at once, while the killed one may still be going.
        std::unique_ptr<QProcess> next = claimer(folder.path());
        QVERIFY(host->waitForFinished());
        QCOMPARE(host->exitStatus(), QProcess::CrashExit);
        host = std::move(next);
    }
    QVERIFY(host->waitForReadyRead());
    QCOMPARE(host->readAllStandardOutput(), QByteArray("first\n"));
    host->terminate();
    QVERIFY(host->waitForFinished());
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
