#include <QDir>
#include <QtTest>

#include <memory>

#include "FifoFile.h"
#include "PluginLibraryDir.h"
#include "UpdateCheck.h"

Q_DECLARE_METATYPE(UpdateCheck::Outcome)

class tst_LiveUpdateVersion : public QObject {
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void missingFile();
    void notARegularFile_data();
    void notARegularFile();
    void shippedFileIsUpToDate();
};

void tst_LiveUpdateVersion::check_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<UpdateCheck::Outcome>("outcome");
    QTest::addColumn<QString>("latest"); // empty when the file names no valid version

    using O = UpdateCheck::Outcome;
    QTest::newRow("newer patch") << "1.0.0" << QByteArray("version=1.0.1\n") << O::NewerAvailable
                                 << "1.0.1";
    QTest::newRow("newer major") << "1.9.9" << QByteArray("version=2.0\n") << O::NewerAvailable
                                 << "2.0";
    QTest::newRow("numeric, not text order")
        << "1.9.0" << QByteArray("version=1.10.0\n") << O::NewerAvailable << "1.10.0";
    QTest::newRow("same") << "1.0.0" << QByteArray("version=1.0.0\n") << O::UpToDate << "1.0.0";
    QTest::newRow("same, file shorter")
        << "1.0.0" << QByteArray("version=1.0\n") << O::UpToDate << "1.0";
    QTest::newRow("same, running shorter")
        << "1.0" << QByteArray("version=1.0.0\n") << O::UpToDate << "1.0.0";
    QTest::newRow("running newer than release")
        << "1.2.0" << QByteArray("version=1.1.5\n") << O::UpToDate << "1.1.5";
    QTest::newRow("comments, blanks, CRLF")
        << "1.0.0" << QByteArray("# latest\r\n\r\n  version = 1.1.0 \r\n") << O::NewerAvailable
        << "1.1.0";
    QTest::newRow("no final newline")
        << "1.0.0" << QByteArray("version=1.1") << O::NewerAvailable << "1.1";
    QTest::newRow("unknown key ignored")
        << "1.0.0" << QByteArray("channel=stable\nversion=1.1\n") << O::NewerAvailable << "1.1";

    QTest::newRow("empty file") << "1.0.0" << QByteArray() << O::CannotCheck << "";
    QTest::newRow("comments only")
        << "1.0.0" << QByteArray("# version=9.0\n") << O::CannotCheck << "";
    QTest::newRow("bare version") << "1.0.0" << QByteArray("1.1.0\n") << O::CannotCheck << "";
    QTest::newRow("empty version") << "1.0.0" << QByteArray("version=\n") << O::CannotCheck << "";
    QTest::newRow("suffix") << "1.0.0" << QByteArray("version=1.2beta\n") << O::CannotCheck << "";
    QTest::newRow("letters") << "1.0.0" << QByteArray("version=abc\n") << O::CannotCheck << "";
    QTest::newRow("negative") << "1.0.0" << QByteArray("version=-1.0\n") << O::CannotCheck << "";
    QTest::newRow("trailing dot") << "1.0.0" << QByteArray("version=1.2.\n") << O::CannotCheck
                                  << "";
    QTest::newRow("huge number") << "1.0.0" << QByteArray("version=99999999999\n") << O::CannotCheck
                                 << "";
    QTest::newRow("two versions") << "1.0.0" << QByteArray("version=1.0\nversion=1.1\n")
                                  << O::CannotCheck << "";
    QTest::newRow("binary") << "1.0.0" << QByteArray("\x00\xff\xfe=\x01\n", 6) << O::CannotCheck
                            << "";
    QTest::newRow("oversized") << "1.0.0"
                               << QByteArray("version=1.1\n") + QByteArray(70 * 1024, '#')
                               << O::CannotCheck << "";
    QTest::newRow("running version garbled")
        << "dev" << QByteArray("version=1.0.0\n") << O::CannotCheck << "1.0.0";
}

void tst_LiveUpdateVersion::check()
{
    QFETCH(QString, running);
    QFETCH(QByteArray, content);
    QFETCH(UpdateCheck::Outcome, outcome);
    QFETCH(QString, latest);

    PluginLibraryDir dir;
    const QString file = dir.writeFile(QStringLiteral("liveupdate/latest-version"), content);
    QCOMPARE(UpdateCheck::defaultVersionFilePath(), file);

    const UpdateCheck check = UpdateCheck::run(running, UpdateCheck::defaultVersionFilePath());
    QCOMPARE(check.outcome(), outcome);
    QCOMPARE(check.latestVersion().toString(), latest);
    QVERIFY(!check.summary().isEmpty());
    switch (outcome) {
    case UpdateCheck::Outcome::NewerAvailable:
        QVERIFY2(check.summary().contains(latest), qPrintable(check.summary()));
        QVERIFY2(check.details().contains(running), qPrintable(check.details()));
        break;
    case UpdateCheck::Outcome::UpToDate:
        QVERIFY2(check.details().contains(running), qPrintable(check.details()));
        break;
    case UpdateCheck::Outcome::CannotCheck:
        // The user learns which of the two versions was at fault.
        QVERIFY2(check.details().contains(latest.isEmpty() ? QDir(file).absolutePath() : running),
            qPrintable(check.details()));
        break;
    }
}

void tst_LiveUpdateVersion::missingFile()
{
    PluginLibraryDir dir;
    const UpdateCheck check
        = UpdateCheck::run(QStringLiteral("1.0.0"), UpdateCheck::defaultVersionFilePath());
    QCOMPARE(check.outcome(), UpdateCheck::Outcome::CannotCheck);
    QVERIFY(check.latestVersion().isNull());
    QVERIFY2(check.details().contains(dir.path() + QLatin1String("/liveupdate/latest-version")),
        qPrintable(check.details()));
}

void tst_LiveUpdateVersion::notARegularFile_data()
{
    QTest::addColumn<bool>("fifo");

    QTest::newRow("folder") << false;
    // A FIFO without a writer would block the help menu's action for ever.
    QTest::newRow("FIFO") << true;
}

void tst_LiveUpdateVersion::notARegularFile()
{
    QFETCH(bool, fifo);

    PluginLibraryDir dir;
    const QString path = UpdateCheck::defaultVersionFilePath();
    std::unique_ptr<FifoFile> pipe;
    if (fifo)
        pipe = std::make_unique<FifoFile>(path);
    else
        dir.writeFile(QStringLiteral("liveupdate/latest-version/version"), "version=9.0\n");
    const UpdateCheck check = UpdateCheck::run(QStringLiteral("1.0.0"), path);
    QCOMPARE(check.outcome(), UpdateCheck::Outcome::CannotCheck);
    QVERIFY2(check.details().contains(QStringLiteral("is not a regular file")),
        qPrintable(check.details()));
}

// The file the build ships beside the plugins names the version being built.
void tst_LiveUpdateVersion::shippedFileIsUpToDate()
{
    const UpdateCheck check = UpdateCheck::run(
        QStringLiteral(PROJECT_VERSION_TEXT), QStringLiteral(SHIPPED_VERSION_FILE));
    QCOMPARE(check.outcome(), UpdateCheck::Outcome::UpToDate);
    QCOMPARE(
        check.latestVersion(), QVersionNumber::fromString(QStringLiteral(PROJECT_VERSION_TEXT)));
}

QTEST_MAIN(tst_LiveUpdateVersion)
#include "tst_LiveUpdateVersion.moc"
