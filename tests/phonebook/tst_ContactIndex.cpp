/*
 * Checks look-ups in a ContactIndex built straight from a list, with no database behind it. init()
 * builds the same five contacts before each test function and each data row, so no row depends on
 * another. The rows of a _data() function hold a question and its expected answer, and the
 * function of the same name puts the question to m_index. agreesWithAScanOfEveryContact() leaves
 * m_index alone and builds a larger index of its own from random numbers.
 */
#include "ContactIndex.h"

#include <QRandomGenerator>
#include <QtTest>

// The phonebook in memory: the look-up of a sender's name by number and the search as the user
// types, each against what a plain scan of every contact finds.
class tst_ContactIndex : public QObject {
    Q_OBJECT

private slots:
    void init();
    void nameForNumber_data();
    void nameForNumber();
    void agreesWithAScanOfEveryContact();
    void search_data();
    void search();

private:
    static Contact contact(qint64 id, const QString& name, const QStringList& numbers);
    std::unique_ptr<ContactIndex> m_index;
};

Contact tst_ContactIndex::contact(qint64 id, const QString& name, const QStringList& numbers)
{
    Contact contact;
    contact.id = id;
    contact.name = name;
    contact.numbers = numbers;
    return contact;
}

void tst_ContactIndex::init()
{
    // In the phonebook's order: the first with a number is the one named.
    m_index = std::make_unique<ContactIndex>(QVector<Contact> {
        contact(4, QStringLiteral("Ana Lima"), { QStringLiteral("0912 345 678") }),
        contact(2, QStringLiteral("Bruno"),
            { QStringLiteral("+49 30 555"), QStringLiteral("+49 170 1234567") }),
        contact(7, QStringLiteral("Carla"), { QStringLiteral("22222") }),
        contact(1, QStringLiteral("Zeta"), { QStringLiteral("0912345678") }),
        contact(9, QStringLiteral("No number"), {}) });
}

void tst_ContactIndex::nameForNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("as written") << "0912 345 678"
                                << "Ana Lima";
    // +351912345678 and 0912 345 678 differ at the front and agree from 912345678 on. Zeta has
    // this number too, so the answer also shows that the earlier contact wins.
    QTest::newRow("international form") << "+351912345678"
                                        << "Ana Lima";
    QTest::newRow("second number") << "01701234567"
                                   << "Bruno";
    QTest::newRow("short code") << "22222"
                                << "Carla";
    // 122222 ends in Carla's 22222, but a short code has to match as a whole.
    QTest::newRow("short code inside a longer one") << "122222"
                                                    << "";
    // Ana's number ends in these six digits, which are too few to stand for it.
    QTest::newRow("too short to be a line") << "345678"
                                            << "";
    QTest::newRow("unknown") << "+33612345678"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_ContactIndex::nameForNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QCOMPARE(m_index->nameForNumber(number), name);
}

void tst_ContactIndex::agreesWithAScanOfEveryContact()
{
    // Numbers that share their last digits, in national and international forms, some short.
    QRandomGenerator random(33);
    // Draws one of 100 endings, 1000 to 1099, in one of four forms, so the 1000 numbers handed out
    // below share at most 400 spellings and repeat often. 1005 becomes +49 170 551005, 0170
    // 551005, 030 551005 or plain 1005.
    const auto number = [&random] {
        const QString line = QString::number(random.bounded(1000, 1100));
        switch (random.bounded(4)) {
        case 0:
            return QStringLiteral("+49 170 55") + line;
        case 1:
            return QStringLiteral("0170 55") + line;
        case 2:
            return QStringLiteral("030 55") + line;
        }
        return line;
    };
    QVector<Contact> contacts;
    for (int i = 0; i < 500; ++i)
        contacts.append(contact(i + 1, QStringLiteral("Person %1").arg(i), { number(), number() }));
    const ContactIndex index(contacts);
    for (int i = 0; i < 2000; ++i) {
        const QString wanted = number();
        QString scanned;
        for (const Contact& c : contacts) {
            for (const QString& own : c.numbers) {
                // No name here is empty, so an empty scanned means that nobody has matched yet;
                // later matches must not replace the first.
                if (scanned.isEmpty() && Contact::sameNumber(own, wanted))
                    scanned = c.name;
            }
        }
        QCOMPARE(index.nameForNumber(wanted), scanned);
    }
}

void tst_ContactIndex::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("everyone") << " "
                              << QStringList { "Ana Lima", "Bruno", "Carla", "Zeta", "No number" };
    QTest::newRow("part of a name, any case") << "LIM" << QStringList { "Ana Lima" };
    QTest::newRow("digits of a number") << "0912" << QStringList { "Ana Lima", "Zeta" };
    QTest::newRow("with separators") << "170 123" << QStringList { "Bruno" };
    // Bruno's two numbers run together would read 4930555491701234567, which holds 5554917, so
    // each number has to be searched by itself.
    QTest::newRow("digits across two numbers") << "5554917" << QStringList {};
    QTest::newRow("nobody") << "zed" << QStringList {};
}

void tst_ContactIndex::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QStringList found;
    // search() gives positions in contacts(), not ids: Bruno has position 1 and id 2. The names
    // are compared unsorted, so the order of the results counts as well.
    for (const int position : m_index->search(text))
        found.append(m_index->contacts().at(position).name);
    QCOMPARE(found, names);
}

QTEST_GUILESS_MAIN(tst_ContactIndex)
#include "tst_ContactIndex.moc"
