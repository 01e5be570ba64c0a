// A long run of one panel: 100,000 button presses and notifications in one process, every one
// reaching the host, and memory in use not growing with them.

#include <QAbstractButton>
#include <QtTest>

#include <malloc.h>

#include <cstddef>
#include <memory>

#include "PanelFixture.h"
#include "TraceCapture.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC ships the runtime but not its interface headers.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

const int Operations = 100000;
const int Block = 1000;

// Heap bytes in use. Run with glibc's per-thread cache off (GLIBC_TUNABLES, set by the test's
// CMake entry): freed chunks held there would count as in use.
long long bytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}

// Qt's glyph and text-layout caches fill during the first few thousand operations, as every
// caption and menu text gets painted in both languages (measured: some 150 KB, all of it before
// the 10,000th operation, then flat to within 2 KB up to 300,000). Hence two bounds: a loose one
// from the first thousand and a tight one from the 10,000th on; a press or a notification that
// kept even one byte each would exceed the tight one.
const int Settled = 10000;
const long long WarmUpToleranceBytes = 256 * 1024;
const long long SettledToleranceBytes = 16 * 1024;

enum Notification : unsigned int { LanguageChanged = 1024, ConnectionChanged = 1536 };

} // namespace

class tst_Soak : public QObject {
    Q_OBJECT

private slots:
    void pressesAndNotifications();
};

// Thirty-two operations in turn: the six buttons pressed with real mouse clicks, then
// notifications, the language and the connection state changing at each. A real click repaints
// the button at once (pressed, then released), some 200 microseconds with the offscreen
// platform, so clicks are a share (18,750) and notifications, some 20 to 80 microseconds, the
// rest (81,250); the whole run stays at a few seconds, also in the sanitizer build.
void tst_Soak::pressesAndNotifications()
{
    PanelOptions options;
    options.show = true;
    PanelFixture panel(options);
    QVERIFY2(panel.problem().isEmpty(), qPrintable(panel.problem()));
    for (int id = 0; id < PanelFixture::ButtonNames.size(); ++id)
        QVERIFY2(panel.button(id), qPrintable(PanelFixture::ButtonNames.at(id)));
    // The panel traces every notification; the lines are cleared with each block.
    auto capture = std::make_unique<TraceCapture>();
    CallLog& log = panel.host().log();

    long long afterFirstBlock = 0;
    long long afterSettled = 0;
    for (int done = 0; done < Operations; done += Block) {
        int switches = 0, dials = 0, notifications = 0;
        for (int i = done; i < done + Block; ++i) {
            const int kind = i % 32;
            if (kind < 6) {
                panel.press(kind);
                switches += (kind >= 1 && kind <= 4) ? 1 : 0;
                dials += kind == 0 ? 1 : 0;
            } else if (kind % 2 == 0) {
                panel.translator().setLanguage(
                    (i / 2) % 2 ? QStringLiteral("en") : QStringLiteral("de"));
                panel.notify()->Notify(LanguageChanged, 0, 0);
            } else {
                panel.host().dialup().setConnected((i / 2) % 2);
                panel.notify()->Notify(ConnectionChanged, 0, 0);
                ++notifications;
            }
        }
        // The event loop runs once a block: Qt queues the window-system events of every show and
        // hide of the pop-up until it does, and repaints the panel once for all the presses.
        QCoreApplication::processEvents();
        // Every press and notification of the block reached the host.
        const QStringList calls = log.calls();
        QCOMPARE(calls.filter(QStringLiteral("MainToolbar.SwitchToModule(")).size(), switches);
        QCOMPARE(calls.count(QStringLiteral("Dialup.ConnectOrDisconnect()")), dials);
        QCOMPARE(calls.count(QStringLiteral("Dialup.IsConnected()")), notifications);
        log.clear();
        capture->clear();

        const int completed = done + Block;
        if (completed == Block)
            afterFirstBlock = bytesInUse();
        if (completed == Settled)
            afterSettled = bytesInUse();
    }
    const long long afterAll = bytesInUse();
    capture.reset();
    qInfo("bytes in use after the first %d: %lld", Block, afterFirstBlock);
    qInfo("bytes in use after the first %d: %lld", Settled, afterSettled);
    qInfo("bytes in use after all %d: %lld (growth %lld since the first %d, tolerance %lld; "
          "%lld since the first %d, tolerance %lld)",
        Operations, afterAll, afterAll - afterFirstBlock, Block, WarmUpToleranceBytes,
        afterAll - afterSettled, Settled, SettledToleranceBytes);
    QVERIFY2(afterAll - afterFirstBlock <= WarmUpToleranceBytes,
        qPrintable(QStringLiteral("grew by %1 bytes").arg(afterAll - afterFirstBlock)));
    QVERIFY2(afterAll - afterSettled <= SettledToleranceBytes,
        qPrintable(QStringLiteral("grew by %1 bytes").arg(afterAll - afterSettled)));
}

QTEST_MAIN(tst_Soak)
#include "tst_Soak.moc"
