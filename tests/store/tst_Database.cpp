/*
 * Opens, migrates, damages, locks and kills database files and checks what Database makes of each.
 * Every test works in a temporary directory of its own, and inner scopes close one connection
 * before the next opens the same file. The refusals follow one pattern: take the bytes of the
 * file, let open() fail, check the kind of problem and that the bytes are unchanged. Where
 * canStartNew() allows it, several then call keepAsideAndStartNew() and look at the kept copy or
 * the new file.
 */
#include "Database.h"
#include "MessageTimes.h"

#include "FilePermissionsApply.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

class tst_Database : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createsTheSchemaAndKeepsItsData();
    void migratesFromTheFirstVersion();
    void failedStepLeavesTheFileAsItWas();
    void transactionRollsBackOnFailure();
    void killedInTheMiddleOfAChange();
    void lockedFile();
    void unusableFileIsKeptAside_data();
    void unusableFileIsKeptAside();
    void readOnlyFile();
    void foreignSchemaIsKeptAside_data();
    void foreignSchemaIsKeptAside();
    void messageTimesOutlastTheRun();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("dialharbor.sqlite")); }
    static QStringList column(Database& database, const QString& statement);
    static QByteArray contents(const QString& fileName);
    static void writeFile(const QString& fileName, const QByteArray& data);

    // Renewed by init for every test, so no test sees the file of another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Database::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_Database::cleanup()
{
    // Deletes the directory with everything in it, including copies kept aside next to the
    // database.
    m_dir.reset();
}

// Returns the first column of all rows as text. A failed statement gives a single entry starting
// with "error: ", so the comparison in the test fails and shows SQLite's message.
QStringList tst_Database::column(Database& database, const QString& statement)
{
    QStringList values;
    QSqlQuery query(database.connection());
    if (!query.exec(statement))
        return { QStringLiteral("error: ") + query.lastError().text() };
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

// A file that cannot be opened gives an empty array.
QByteArray tst_Database::contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so the data becomes the whole content; it is on disk once the QFile is
// destroyed at the end.
void tst_Database::writeFile(const QString& fileName, const QByteArray& data)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
}

void tst_Database::createsTheSchemaAndKeepsItsData()
{
    // Neither "not" nor "yet" exists, so open() has to create the directories as well.
    const QString nested = m_dir->filePath(QStringLiteral("not/yet/there.sqlite"));
    {
        // The scope ends the first connection, so what is read below comes from the file.
        Database database;
        QVERIFY2(database.open(nested), qPrintable(database.errorString()));
        // The version of a file is the number of steps applied to it.
        QCOMPARE(database.schemaVersion(), Schema::steps().size());
        QVERIFY(database.transact([&] {
            QSqlQuery query(database.connection());
            return database.exec(query, QStringLiteral("INSERT INTO contacts (name) VALUES (?)"),
                { QStringLiteral("Åsa Öberg") });
        }));
    }
    Database reopened;
    QVERIFY2(reopened.open(nested), qPrintable(reopened.errorString()));
    QCOMPARE(reopened.schemaVersion(), Schema::steps().size());
    QCOMPARE(column(reopened, QStringLiteral("SELECT name FROM contacts")),
        QStringList { QStringLiteral("Åsa Öberg") });
}

void tst_Database::migratesFromTheFirstVersion()
{
    {
        Database first;
        // mid(0, 1) is the first step alone and leaves a file of version 1, in which a contact
        // still has its number in the contacts table.
        QVERIFY2(first.open(path(), Schema::steps().mid(0, 1)), qPrintable(first.errorString()));
        QCOMPARE(first.schemaVersion(), 1);
        QVERIFY(first.transact([&] {
            QSqlQuery query(first.connection());
            return first.exec(query,
                       QStringLiteral("INSERT INTO contacts (name, number, note) VALUES (?, ?, ?)"),
                       { QStringLiteral("Ana"), QStringLiteral("+491701234567"),
                           QStringLiteral("work") })
                && first.exec(query, QStringLiteral("INSERT INTO contacts (name) VALUES (?)"),
                    { QStringLiteral("Ben") });
        }));
    }
    Database database;
    QVERIFY2(database.open(path()), qPrintable(database.errorString()));
    QCOMPARE(database.schemaVersion(), Schema::steps().size());
    // Ana's number has moved to contact_numbers and her note stayed. Ben has no number, so the
    // join must give no row for him; an empty number made for him would show here as a second
    // entry.
    QCOMPARE(column(database,
                 QStringLiteral("SELECT c.name || ' ' || n.number || ' ' || c.note FROM contacts c"
                                " JOIN contact_numbers n ON n.contact_id = c.id")),
        QStringList { QStringLiteral("Ana +491701234567 work") });
    QCOMPARE(column(database, QStringLiteral("SELECT name FROM contacts ORDER BY name")),
        (QStringList { QStringLiteral("Ana"), QStringLiteral("Ben") }));
    // The old column must be gone, not merely unused: a count of 0 in the table's own description.
    QCOMPARE(column(database,
                 QStringLiteral("SELECT count(*) FROM pragma_table_info('contacts')"
                                " WHERE name = 'number'")),
        QStringList { QStringLiteral("0") });
}

void tst_Database::failedStepLeavesTheFileAsItWas()
{
    const QVector<Schema::Step> first = { { "one", { QStringLiteral("CREATE TABLE a (x)") } } };
    {
        Database database;
        QVERIFY(database.open(path(), first));
    }
    QVector<Schema::Step> broken = first;
    // The first statement of this step works, the second fails on a table that does not exist, so
    // the step breaks when table b has already been made.
    broken.append({ "two",
        { QStringLiteral("CREATE TABLE b (y)"),
            QStringLiteral("INSERT INTO missing VALUES (1)") } });
    {
        Database database;
        QVERIFY(!database.open(path(), broken));
        QCOMPARE(database.problem(), Database::Problem::Failed);
        // The message has to carry SQLite's reason, which names the missing table.
        QVERIFY2(database.errorString().contains(QLatin1String("missing")),
            qPrintable(database.errorString()));
        QVERIFY(!database.isOpen());
    }
    Database database;
    QVERIFY(database.open(path(), first));
    // Still version 1 and only table a: the failed step took its own table b along when it was
    // undone.
    QCOMPARE(database.schemaVersion(), 1);
    QCOMPARE(
        column(database, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")),
        QStringList { QStringLiteral("a") });

    // A file from a newer program is left alone.
    QVERIFY(database.transact([&] {
        // Version 7 lies beyond the single step this program is given here.
        QSqlQuery query(database.connection());
        return database.exec(query, QStringLiteral("PRAGMA user_version = 7"));
    }));
    database.close();
    // Read after close(), so that the comparison starts from a file no connection is still writing
    // to.
    const QByteArray before = contents(path());
    QVERIFY(!database.open(path(), first));
    QCOMPARE(database.problem(), Database::Problem::TooNew);
    QVERIFY(database.canStartNew());
    QCOMPARE(contents(path()), before);
}

void tst_Database::transactionRollsBackOnFailure()
{
    Database database;
    QVERIFY(database.open(path()));
    const QString insert = QStringLiteral("INSERT INTO contacts (name) VALUES (?)");

    // The insert succeeds and the function then returns false: that alone has to undo it, without
    // any SQL error.
    QVERIFY(!database.transact([&] {
        QSqlQuery query(database.connection());
        return database.exec(query, insert, { QStringLiteral("declined") }) && false;
    }));
    // The second insert breaks the NOT NULL rule, and the first, valid one must go with it.
    QVERIFY(!database.transact([&] {
        QSqlQuery query(database.connection());
        return database.exec(query, insert, { QStringLiteral("half") })
            && database.exec(query, QStringLiteral("INSERT INTO contacts (name) VALUES (NULL)"));
    }));
    QCOMPARE(database.problem(), Database::Problem::Failed);
    QVERIFY2(database.errorString().contains(QLatin1String("NOT NULL")),
        qPrintable(database.errorString()));
    // Nested changes are one transaction: the outer failure takes the inner one along.
    QVERIFY(!database.transact([&] {
        QSqlQuery query(database.connection());
        return database.transact([&] {
            return database.exec(query, insert, { QStringLiteral("inner") });
        }) && false;
    }));
    // After three changes undone, the same connection must still take a new one; only this row is
    // left in the table.
    QVERIFY(database.transact([&] {
        QSqlQuery query(database.connection());
        return database.exec(query, insert, { QStringLiteral("kept") });
    }));
    QCOMPARE(column(database, QStringLiteral("SELECT name FROM contacts")),
        QStringList { QStringLiteral("kept") });
}

void tst_Database::killedInTheMiddleOfAChange()
{
    QProcess writer;
    // With 6 the writer commits five contacts and stops inside the sixth transaction, after
    // writing 2000 rows that are not committed.
    writer.start(QStringLiteral(STORE_WRITER), { path(), QStringLiteral("6") });
    QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
    QByteArray output;
    // The output is collected over all polls, since it arrives in pieces and each read takes away
    // what was there.
    QTRY_VERIFY_WITH_TIMEOUT((output += writer.readAllStandardOutput()).contains("inside"), 30000);
    QVERIFY2(output.contains("committed 5\n"), output.constData());
    // The sixth change is half written into the log beside the file, and not committed.
    QVERIFY(QFile::exists(path() + QStringLiteral("-wal")));
    ::kill(pid_t(writer.processId()), SIGKILL);
    // SIGKILL leaves the writer no chance to roll back or close, so any repair is up to the next
    // open(). Qt reports an end by signal as CrashExit.
    QVERIFY(writer.waitForFinished());
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

    Database database;
    QVERIFY2(database.open(path()), qPrintable(database.errorString()));
    // The five committed contacts are there, and of the 2000 rows named "Contact 6" not one.
    QCOMPARE(column(database, QStringLiteral("SELECT name FROM contacts ORDER BY id")),
        (QStringList { QStringLiteral("Contact 1"), QStringLiteral("Contact 2"),
            QStringLiteral("Contact 3"), QStringLiteral("Contact 4"),
            QStringLiteral("Contact 5") }));
    QCOMPARE(column(database, QStringLiteral("PRAGMA integrity_check")),
        QStringList { QStringLiteral("ok") });
}

void tst_Database::lockedFile()
{
    {
        Database database;
        // Creates the file beforehand, so that the lock below is all that stands in the way of
        // opening it.
        QVERIFY(database.open(path()));
    }
    const QByteArray before = contents(path());
    const QString other = QStringLiteral("other program");
    {
        // The holder and its query live in a scope of their own because removeDatabase() may only
        // be called when nothing uses the connection any more.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        holder.setDatabaseName(path());
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        Database database;
        // Gives up after 50 ms, so that the expected failure comes quickly.
        database.setBusyTimeout(50);
        QVERIFY(!database.open(path()));
        QCOMPARE(database.problem(), Database::Problem::Locked);
        // A lock passes, and the file behind it is sound, so a new start is not offered, unlike
        // for a damaged file.
        QVERIFY(!database.canStartNew());
        QVERIFY2(database.errorString().contains(QLatin1String("in use")),
            qPrintable(database.errorString()));
        QCOMPARE(contents(path()), before);

        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        // The same object opens the file once the lock is gone; the failed attempt must not have
        // left it unusable.
        QVERIFY2(database.open(path()), qPrintable(database.errorString()));
        // A lock taken while the file is open stops a change, not the program.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        // BEGIN IMMEDIATE holds the write lock, so the insert cannot be made and the change fails
        // as Locked.
        QVERIFY(!database.transact([&] {
            QSqlQuery query(database.connection());
            return database.exec(
                query, QStringLiteral("INSERT INTO contacts (name) VALUES ('lost?')"));
        }));
        QCOMPARE(database.problem(), Database::Problem::Locked);
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        holder.close();
    }
    QSqlDatabase::removeDatabase(other);
    Database database;
    QVERIFY(database.open(path()));
    // The insert refused under the lock was not made up for later.
    QCOMPARE(column(database, QStringLiteral("SELECT count(*) FROM contacts")),
        QStringList { QStringLiteral("0") });
}

// With fromDatabase false the damage is the whole file; with true it is written over part of a
// real database.
void tst_Database::unusableFileIsKeptAside_data()
{
    QTest::addColumn<bool>("fromDatabase");
    QTest::addColumn<QByteArray>("damage");

    // Text without SQLite's header.
    QTest::newRow("not a database") << false << QByteArray("BEGIN:VCARD\r\nEND:VCARD\r\n");
    QTest::newRow("damaged pages") << true << QByteArray(4096, '\xa5');
}

void tst_Database::unusableFileIsKeptAside()
{
    QFETCH(bool, fromDatabase);
    QFETCH(QByteArray, damage);

    if (fromDatabase) {
        {
            Database database;
            QVERIFY(database.open(path()));
        }
        // The header stays, the pages after the first are overwritten.
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // 4096 is SQLite's default page size, so the first page survives. The damage is written
        // twice, covering bytes 4096 to 12287, the second and third page.
        QVERIFY(file.seek(4096));
        file.write(damage);
        // The QFile closes at the end of this block, so the bytes are in the file before
        // contents() reads it.
        file.write(damage);
    } else {
        writeFile(path(), damage);
    }
    const QByteArray broken = contents(path());

    Database database;
    QVERIFY(!database.open(path()));
    QCOMPARE(database.problem(), Database::Problem::Corrupt);
    QVERIFY(database.canStartNew());
    QVERIFY2(database.errorString().contains(QLatin1String("damaged")),
        qPrintable(database.errorString()));
    // A refused open() must not try to repair anything or write to the file.
    QCOMPARE(contents(path()), broken);

    QString keptAs;
    // Moves the damaged file aside and opens a new one in its place, so the version and the
    // contacts can be asked for right away.
    QVERIFY2(database.keepAsideAndStartNew(&keptAs), qPrintable(database.errorString()));
    QVERIFY(keptAs.startsWith(path() + QStringLiteral(".damaged-")));
    // The copy is kept byte for byte, for whoever wants to rescue data from it.
    QCOMPARE(contents(keptAs), broken);
    QCOMPARE(database.schemaVersion(), Schema::steps().size());
    QCOMPARE(column(database, QStringLiteral("SELECT count(*) FROM contacts")),
        QStringList { QStringLiteral("0") });
}

void tst_Database::readOnlyFile()
{
    {
        Database database;
        QVERIFY(database.open(path()));
    }
    // Only reading is left to the owner; the directory stays writable.
    QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner));
    const FilePermissionsApply permissions;
    // Permission bits do not hold back root, who could open the file for writing all the same. The
    // test means something only if they apply.
    QVERIFY(permissions.isActive());
    Database database;
    QVERIFY(!database.open(path()));
    QCOMPARE(database.problem(), Database::Problem::ReadOnly);
    // A file that may not be written can still be renamed where its directory is writable, so a
    // new start is possible.
    QVERIFY(database.canStartNew());
    QString keptAs;
    QVERIFY2(database.keepAsideAndStartNew(&keptAs), qPrintable(database.errorString()));
    QVERIFY(QFile::exists(keptAs));
}

// Each row gives the statements another program runs, on a database of ours or on an empty file,
// and the name that the error message must mention.
void tst_Database::foreignSchemaIsKeptAside_data()
{
    QTest::addColumn<bool>("fromDatabase");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("named");

    // The first row claims the current version, so that only the shape of its table can give the
    // file away.
    const int version = Schema::steps().size();
    QTest::newRow("our version, another's contacts")
        << false
        << QStringList { QStringLiteral(
                             "CREATE TABLE contacts (id INTEGER PRIMARY KEY, name TEXT)"),
               QStringLiteral("PRAGMA user_version = %1").arg(version) }
        << QStringLiteral("contacts.note");
    // SQLite gives a new file version 0, the same as one we have yet to fill; the table in it is
    // what marks this one as another program's.
    QTest::newRow("version 0, another program's tables")
        << false << QStringList { QStringLiteral("CREATE TABLE notes (id INTEGER, body TEXT)") }
        << QStringLiteral("notes");
    // From here on the file is ours at the right version, with one object added, altered or
    // dropped afterwards.
    QTest::newRow("a trigger") << true
                               << QStringList { QStringLiteral(
                                      "CREATE TRIGGER wipe AFTER INSERT ON contacts"
                                      " BEGIN DELETE FROM usage_sessions; END") }
                               << QStringLiteral("wipe");
    QTest::newRow("a view") << true
                            << QStringList { QStringLiteral(
                                   "CREATE VIEW everyone AS SELECT name FROM contacts") }
                            << QStringLiteral("everyone");
    QTest::newRow("a column more")
        << true << QStringList { QStringLiteral("ALTER TABLE contacts ADD COLUMN secret TEXT") }
        << QStringLiteral("contacts.secret");
    QTest::newRow("a table dropped")
        << true << QStringList { QStringLiteral("DROP TABLE message_reads") }
        << QStringLiteral("message_reads");
}

void tst_Database::foreignSchemaIsKeptAside()
{
    QFETCH(bool, fromDatabase);
    QFETCH(QStringList, statements);
    QFETCH(QString, named);

    // Lays down our full schema first, for the rows that change it.
    if (fromDatabase) {
        Database database;
        QVERIFY(database.open(path()));
    }
    const QString other = QStringLiteral("other program");
    {
        // Works through plain Qt SQL instead of Database, as another program would. The scope ends
        // the handle and the query before removeDatabase().
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(path());
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(other);
    const QByteArray foreign = contents(path());

    Database database;
    QVERIFY(!database.open(path()));
    QCOMPARE(database.problem(), Database::Problem::Foreign);
    QVERIFY(database.canStartNew());
    // The message has to name the very object that is wrong, for example contacts.secret for the
    // added column.
    QVERIFY2(database.errorString().contains(QLatin1String("not made by this program"))
            && database.errorString().contains(named),
        qPrintable(database.errorString()));
    QCOMPARE(contents(path()), foreign);

    QString keptAs;
    QVERIFY2(database.keepAsideAndStartNew(&keptAs), qPrintable(database.errorString()));
    // The other program's data survives whole under the new name.
    QCOMPARE(contents(keptAs), foreign);
    QCOMPARE(database.schemaVersion(), Schema::steps().size());
    // The new file is ours, and opens as such again.
    database.close();
    QVERIFY2(database.open(path()), qPrintable(database.errorString()));
}

void tst_Database::messageTimesOutlastTheRun()
{
    // Files out there hold read keys of this form: SHA-256 of sender, time and text, a line each.
    const QString readKey = MessageTimes::readKey(QStringLiteral("+331"),
        QDateTime::fromSecsSinceEpoch(1700000000), QStringLiteral("Salut é"));
    // A fixed value and not one computed here: if readKey() put its parts together differently,
    // the read marks already stored would no longer be found.
    QCOMPARE(readKey,
        QStringLiteral("624f03b35ed1e1088b159b018f407db72b2999c6781e90d9502e33edcbf13eda"));
    const QString sentKey
        = MessageTimes::sentKey(QStringLiteral("/org/freedesktop/ModemManager1/SMS/1"),
            QStringLiteral("+331"), QStringLiteral("Ok"));
    // The same text sent twice keeps two times.
    QVERIFY(sentKey
        != MessageTimes::sentKey(QStringLiteral("/org/freedesktop/ModemManager1/SMS/2"),
            QStringLiteral("+331"), QStringLiteral("Ok")));
    // One hour apart (3600 seconds), so a read time returned in place of a sent time would show.
    const QDateTime readAt = QDateTime::fromSecsSinceEpoch(1767225600);
    const QDateTime sentAt = QDateTime::fromSecsSinceEpoch(1767229200);
    {
        Database database;
        QVERIFY2(database.open(path()), qPrintable(database.errorString()));
        MessageTimes reads(database, MessageTimes::Kind::Read);
        MessageTimes sent(database, MessageTimes::Kind::Sent);
        QVERIFY(reads.add(readKey, readAt));
        // Adding a known key again counts as success although the stored time stays as it is.
        QVERIFY(sent.add(sentKey, sentAt));
        // A later report of the same message does not move its time.
        QVERIFY(sent.add(sentKey, sentAt.addSecs(60)));
        QCOMPARE(sent.time(sentKey), sentAt);
        // Read and sent times are kept apart: a key added as sent must not be found among the read
        // ones.
        QVERIFY(!reads.contains(sentKey));
    }
    Database reopened;
    QVERIFY2(reopened.open(path()), qPrintable(reopened.errorString()));
    // Built anew on the reopened file, so the times can come only from the database.
    const MessageTimes reads(reopened, MessageTimes::Kind::Read);
    const MessageTimes sent(reopened, MessageTimes::Kind::Sent);
    QVERIFY(reads.contains(readKey));
    QCOMPARE(reads.time(readKey), readAt);
    QCOMPARE(sent.time(sentKey), sentAt);
    // A key that is not known to this kind gives an invalid time, not an error.
    QVERIFY(!sent.time(readKey).isValid());
}

QTEST_GUILESS_MAIN(tst_Database)
#include "tst_Database.moc"
