/*
 * Runs a ContactStore through adding, editing, deleting, searching and background reading, on a
 * database file that is new for each test function and data row. init() makes the folder, and
 * reopen() puts a Database and a ContactStore on the file in it. A test calls reopen() again to
 * get a store that has read nothing yet, while the file keeps its contacts. The last two tests
 * store 20000 contacts first, so that a reading takes long enough to be asked or changed in the
 * middle.
 */
#include "ContactIndex.h"
#include "ContactStore.h"
#include "Database.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The phonebook against a real database file in a temporary folder.
class tst_ContactStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addsEditsAndDeletes();
    void survivesAReopen();
    void search_data();
    void search();
    void nameForNumber_data();
    void nameForNumber();
    void refusesBadContacts_data();
    void refusesBadContacts();
    void lockedFileLosesNothing();
    void readsOnAThreadOfItsOwn();
    void changeWhileReadingIsKept_data();
    void changeWhileReadingIsKept();

private:
    // count contacts "Person N", each with a number of its own, stored in one go.
    void fill(int count);
    void reopen();
    Contact make(const QString& name, const QStringList& numbers, const QString& note = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<ContactStore> m_store;
};

void tst_ContactStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    reopen();
}

void tst_ContactStore::cleanup()
{
    // The store works on the database and the database on a file in the folder, so each goes
    // before the thing it rests on.
    m_store.reset();
    m_database.reset();
    m_dir.reset();
}

void tst_ContactStore::reopen()
{
    // The old store goes first, because the assignment below destroys the Database it was built
    // on.
    m_store.reset();
    m_database = std::make_unique<Database>();
    // Kept short because lockedFileLosesNothing() runs into the lock three times, and a longer
    // wait would be sat out each time.
    m_database->setBusyTimeout(50);
    QVERIFY2(m_database->open(m_dir->filePath(QStringLiteral("dialharbor.sqlite"))),
        qPrintable(m_database->errorString()));
    m_store = std::make_unique<ContactStore>(*m_database);
}

void tst_ContactStore::fill(int count)
{
    QVector<Contact> contacts;
    for (int i = 0; i < count; ++i) {
        // Padding with zeros makes the order by name the order by count: 12 gives Person 00012
        // with +491700000012, and 2 sorts before 10.
        contacts.append(make(QStringLiteral("Person %1").arg(i, 5, 10, QLatin1Char('0')),
            { QStringLiteral("+49170%1").arg(i, 7, 10, QLatin1Char('0')) }));
    }
    QVERIFY(m_store->addAll(contacts));
}

Contact tst_ContactStore::make(const QString& name, const QStringList& numbers, const QString& note)
{
    Contact contact;
    contact.name = name;
    contact.numbers = numbers;
    contact.note = note;
    return contact;
}

void tst_ContactStore::addsEditsAndDeletes()
{
    QSignalSpy changed(m_store.get(), &ContactStore::changed);
    Contact zoe = make(QStringLiteral("Zoë"), { QStringLiteral("+49 170 1234567") });
    Contact adam = make(QStringLiteral("  adam  "),
        { QStringLiteral("0301234567"), QStringLiteral("+4915112345678") }, QStringLiteral("Work"));
    QVERIFY2(m_store->add(zoe), qPrintable(m_store->errorString()));
    QVERIFY(m_store->add(adam));
    // add() writes to the contact it is given: the new id, and the name without the spaces around
    // it. The contacts can therefore be compared with the stored ones further down.
    QVERIFY(zoe.id > 0 && adam.id > 0 && zoe.id != adam.id);
    QCOMPARE(adam.name, QStringLiteral("adam"));
    QCOMPARE(changed.count(), 2);
    // By name whatever the case.
    QCOMPARE(m_store->contacts(), (QVector<Contact> { adam, zoe }));

    // An update replaces the whole contact. The list shrinks from two numbers to one, so the
    // dropped 0301234567 must be gone when the contact is read again.
    adam.name = QStringLiteral("Adam Smith");
    adam.numbers = QStringList { QStringLiteral("+4915112345678") };
    adam.note = QStringLiteral("Home\nand work");
    QVERIFY(m_store->update(adam));
    QCOMPARE(m_store->contact(adam.id), adam);

    QVERIFY(m_store->remove(zoe.id));
    QCOMPARE(m_store->contacts(), QVector<Contact> { adam });
    // contacts() would not show numbers left behind by a deleted contact, so the table itself is
    // asked.
    QSqlQuery orphans(m_database->connection());
    QVERIFY(orphans.exec(
        QStringLiteral("SELECT count(*) FROM contact_numbers WHERE contact_id = %1").arg(zoe.id)));
    QVERIFY(orphans.next());
    QCOMPARE(orphans.value(0).toInt(), 0);

    // A contact deleted meanwhile cannot be edited back into life.
    QVERIFY(!m_store->update(zoe));
    QVERIFY(!m_store->errorString().isEmpty());
    QCOMPARE(m_store->contacts(), QVector<Contact> { adam });
}

void tst_ContactStore::survivesAReopen()
{
    Contact contact = make(QStringLiteral("Ana"),
        { QStringLiteral("+351 912 345 678"), QStringLiteral("22222") }, QStringLiteral("Ferry"));
    QVERIFY(m_store->add(contact));
    // The new store has nothing in memory, so what it returns can only come from the file.
    reopen();
    QCOMPARE(m_store->contacts(), QVector<Contact> { contact });
}

void tst_ContactStore::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("nothing: everyone") << "" << QStringList { "Åsa Berg", "Ben", "Émile" };
    QTest::newRow("part of a name, any case") << "BER" << QStringList { "Åsa Berg" };
    // SQLite's own LIKE ignores case for ASCII letters only, so matching é with É takes a
    // comparison that knows Unicode.
    QTest::newRow("accented letters") << "émi" << QStringList { "Émile" };
    QTest::newRow("digits of a number") << "0170" << QStringList { "Ben" };
    // Separators count on neither side: 1701234 is found in Ben's 01701234567.
    QTest::newRow("a number as written elsewhere") << "170 12-34" << QStringList { "Ben" };
    QTest::newRow("no one") << "Zed" << QStringList();
}

void tst_ContactStore::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    // Each contact is copied, as the elements of a braced list are const and add() needs one it
    // can write to.
    for (Contact contact : { make(QStringLiteral("Émile"), { QStringLiteral("+33612345678") }),
             make(QStringLiteral("Ben"), { QStringLiteral("0170 1234-567") }),
             make(QStringLiteral("Åsa Berg"), {}) }) {
        QVERIFY(m_store->add(contact));
    }
    QStringList found;
    for (const Contact& contact : m_store->search(text))
        found.append(contact.name);
    // Both lists are sorted, so this test says who is found and leaves the order of Å and É open.
    found.sort();
    names.sort();
    QCOMPARE(found, names);
}

void tst_ContactStore::nameForNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");

    QTest::newRow("as stored") << "0170 1234567"
                               << "Ben";
    // 0170 1234567 and +491701234567 agree from 1701234567 on; only the 0 and the +49 in front
    // differ.
    QTest::newRow("international form of a national number") << "+491701234567"
                                                             << "Ben";
    QTest::newRow("second number") << "+33 6 12 34 56 78"
                                   << "Ben";
    QTest::newRow("short code exactly") << "22222"
                                        << "Operator";
    QTest::newRow("short code is no suffix") << "122222"
                                             << "";
    // In international form Ben's number also starts with +49170, but digits shared at the front
    // make no match.
    QTest::newRow("unknown") << "+491709999999"
                             << "";
}

void tst_ContactStore::nameForNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    Contact ben = make(
        QStringLiteral("Ben"), { QStringLiteral("0170 1234567"), QStringLiteral("+33612345678") });
    Contact operatorContact = make(QStringLiteral("Operator"), { QStringLiteral("22222") });
    QVERIFY(m_store->add(ben));
    QVERIFY(m_store->add(operatorContact));
    QCOMPARE(m_store->nameForNumber(number), name);
}

void tst_ContactStore::refusesBadContacts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("mentions");

    QTest::newRow("no name") << "  " << QStringList { "0170123456" } << "name";
    // The good number in front does not save the contact, and the message has to quote the bad
    // one.
    QTest::newRow("letters in a number")
        << "Ben" << QStringList { "0170123456", "call me" } << "call me";
    QTest::newRow("too short") << "Ben" << QStringList { "12" } << "12";
}

void tst_ContactStore::refusesBadContacts()
{
    QFETCH(QString, name);
    QFETCH(QStringList, numbers);
    QFETCH(QString, mentions);
    Contact contact = make(name, numbers);
    QVERIFY(!m_store->add(contact));
    QVERIFY2(m_store->errorString().contains(mentions), qPrintable(m_store->errorString()));
    QVERIFY(m_store->contacts().isEmpty());

    // Nor does a batch with one bad contact store the good ones.
    QVector<Contact> batch { make(QStringLiteral("Good"), {}), contact };
    // The bad contact comes last, so Good has already passed when the batch fails and must still
    // not stay. Having no numbers is no reason to refuse Good, as Åsa Berg in search() shows.
    QVERIFY(!m_store->addAll(batch));
    QVERIFY(m_store->contacts().isEmpty());
}

void tst_ContactStore::lockedFileLosesNothing()
{
    Contact kept = make(QStringLiteral("Kept"), { QStringLiteral("0170123456") });
    QVERIFY(m_store->add(kept));
    const QString other = QStringLiteral("other program");
    {
        // A connection name of its own makes this a second connection to the same file, which is
        // what another program would have.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        holder.setDatabaseName(m_database->fileName());
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        // BEGIN IMMEDIATE takes SQLite's write lock at once without changing anything; a plain
        // BEGIN would take no lock until a later statement needed one.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

        Contact blocked = make(QStringLiteral("Blocked"), {});
        QVERIFY(!m_store->add(blocked));
        QVERIFY2(m_store->errorString().contains(QLatin1String("in use")),
            qPrintable(m_store->errorString()));
        // The edit is made on a copy, so kept still holds what the file must contain at the end.
        Contact renamed = kept;
        renamed.name = QStringLiteral("Renamed");
        QVERIFY(!m_store->update(renamed));
        QVERIFY(!m_store->remove(kept.id));

        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        holder.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery of a connection to be alive when it is removed, so the
    // block above ends both first.
    QSqlDatabase::removeDatabase(other);
    QCOMPARE(m_store->contacts(), QVector<Contact> { kept });
}

// A large phonebook read on a thread: not there at once, told when it is, and whoever asks
// meanwhile waits for it rather than getting an empty or partial phonebook.
void tst_ContactStore::readsOnAThreadOfItsOwn()
{
    fill(20000);
    reopen();
    // A spy listens to one store object, so it has to be made after reopen() has replaced the
    // store.
    QSignalSpy changed(m_store.get(), &ContactStore::changed);
    m_store->prepareIndex();
    QVERIFY(!m_store->readyIndex());
    // wait() runs the event loop until the signal arrives, for ten seconds at most.
    QVERIFY(changed.wait(10000));
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_store->readyIndex());
    QCOMPARE(m_store->readyIndex()->contacts().size(), 20000);
    // 01700012345 is the national form of +491700012345, the number fill() gave to Person 12345.
    QCOMPARE(m_store->nameForNumber(QStringLiteral("01700012345")), QStringLiteral("Person 12345"));

    // Asked right after the start of a reading: all of them, and the reading is not told again.
    reopen();
    QSignalSpy again(m_store.get(), &ContactStore::changed);
    m_store->prepareIndex();
    // Only Person 19990 to Person 19999 may match. Person 01999 does not, although its number
    // +491700001999 holds 1999: text with letters in it is not reduced to its digits.
    const QVector<Contact> found = m_store->search(QStringLiteral("Person 1999"));
    QCOMPARE(found.size(), 10);
    QCOMPARE(found.constFirst().name, QStringLiteral("Person 19990"));
    QCOMPARE(found.constLast().name, QStringLiteral("Person 19999"));
    // Runs the event loop for a moment, so that a signal still queued would arrive and be counted.
    QTest::qWait(50);
    QCOMPARE(again.count(), 0);
}

void tst_ContactStore::changeWhileReadingIsKept_data()
{
    QTest::addColumn<bool>("askedMeanwhile");
    QTest::newRow("told when read") << false;
    QTest::newRow("asked meanwhile") << true;
}

// A contact added while the thread reads is in the phonebook, whichever comes first.
void tst_ContactStore::changeWhileReadingIsKept()
{
    QFETCH(bool, askedMeanwhile);
    fill(20000);
    reopen();
    m_store->prepareIndex();
    // Aaron sorts before every Person, so the new contact has to turn up first in the list.
    Contact late = make(QStringLiteral("Aaron Late"), { QStringLiteral("+441632960000") });
    QVERIFY(m_store->add(late));
    // The wait gives the reading time to end and be delivered before contacts() is asked. Without
    // it, contacts() is asked straight after the add.
    if (!askedMeanwhile)
        QTest::qWait(500);
    const QVector<Contact> contacts = m_store->contacts();
    // A lost contact would give 20000, and one taken in twice 20002.
    QCOMPARE(contacts.size(), 20001);
    QCOMPARE(contacts.constFirst(), late);
    QCOMPARE(m_store->nameForNumber(QStringLiteral("+441632960000")), late.name);
}

// No window is needed, but an application object is: the spies and waits above depend on its event
// loop.
QTEST_GUILESS_MAIN(tst_ContactStore)
#include "tst_ContactStore.moc"
