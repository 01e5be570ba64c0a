/*
 * Drives the message list model and the contact list model without a view, through the model
 * interface alone. A simulated messaging service feeds the first, a ready-made contact index the
 * second. Spies on the model's signals tell inserted, changed and removed rows from a reset, so
 * the tests see how a change arrived and not only its outcome. The messaging object is declared
 * before the model that is given its address, and so outlives it.
 */
#include "pages/phonebook/ContactListModel.h"
#include "pages/sms/MessageListModel.h"

#include <ContactIndex.h>
#include <SimulatedMessaging.h>

#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>
#include <QtTest>

// The SMS list and the phonebook's list as models: changes reach the view row by row (a new
// message is one inserted row, a read one one changed row, never the whole list again), and
// the contacts are handed over as the view scrolls.
class tst_ListModels : public QObject {
    Q_OBJECT

private slots:
    void messagesFollowRowByRow();
    void manyChangesAtOnceMakeOneNewList();
    void namesFollowThePhonebook();
    void contactsComeAsScrolled();

private:
    static QStringList people(const QAbstractItemModel& model);
};

QStringList tst_ListModels::people(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, MessageListModel::PersonColumn).data().toString());
    return names;
}

void tst_ListModels::messagesFollowRowByRow()
{
    SimulatedMessaging messaging;
    MessageListModel model(nullptr, nullptr);
    // Checks the model's answers against its own signals at each change, such as a row count that
    // does not fit an announced insertion.
    QAbstractItemModelTester tester(&model);
    model.setMessaging(&messaging);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.unreadCount(), 1);

    // Attached after the first list is loaded, so that filling the model does not count; the last
    // check can then demand that no reset came at all.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    messaging.receive(QStringLiteral("+4917012345678"), QStringLiteral("Newest first"));
    QCOMPARE(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first new row: 0, as the newest message goes on top.
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(people(model),
        (QStringList { QStringLiteral("+4917012345678"), SimulatedMessaging::operatorNumber() }));
    QCOMPARE(model.index(0, MessageListModel::TextColumn).data().toString(),
        QStringLiteral("Newest first"));
    QVERIFY(model.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(model.unreadCount(), 2);

    const QString id = model.idAt(0);
    QCOMPARE(model.rowOf(id), 0);
    changed.clear();
    messaging.markRead(id);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QVERIFY(!model.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(model.unreadCount(), 1);

    messaging.remove(id);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowOf(id), -1);
    QCOMPARE(resets.count(), 0);
}

void tst_ListModels::manyChangesAtOnceMakeOneNewList()
{
    SimulatedMessaging messaging;
    MessageListModel model(nullptr, nullptr);
    model.setMessaging(&messaging);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Told once the event loop comes round, as a listing arrives.
    QSignalSpy told(&messaging, &Messaging::changed);
    // With the one message the simulation starts with, 500 more make 501, all unread.
    for (int i = 0; i < 500; ++i)
        messaging.receive(QStringLiteral("+49170%1").arg(1000000 + i), QStringLiteral("Hi"));
    QCOMPARE(model.rowCount(), 501);
    QCOMPARE(model.unreadCount(), 501);

    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.idAt(row));
    resets.clear();
    told.clear();
    // One call with all 501 ids gives one signal, already there when the call returns. The model's
    // reset needs a turn of the event loop, hence the QTRY below.
    messaging.markRead(ids);
    QCOMPARE(told.count(), 1);
    // Taken in with the next frame, as one new list.
    QTRY_COMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 501);
    QCOMPARE(model.unreadCount(), 0);
}

void tst_ListModels::namesFollowThePhonebook()
{
    SimulatedMessaging messaging;
    QString name;
    // The lookup holds the variable by reference, so assigning the name later plays the part of an
    // edited phonebook, which the model takes in through refreshNames().
    MessageListModel model(
        [&name](const QString& number) { return name.isEmpty() ? number : name; }, nullptr);
    model.setMessaging(&messaging);
    QCOMPARE(people(model), QStringList { SimulatedMessaging::operatorNumber() });
    name = QStringLiteral("Harbor Mobile");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.refreshNames();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(people(model), QStringList { name });
}

void tst_ListModels::contactsComeAsScrolled()
{
    QVector<Contact> contacts;
    for (int i = 0; i < 1000; ++i) {
        Contact contact;
        contact.id = 5000 + i;
        // Padding to four digits makes the order of the names that of the numbers, so the contact
        // with id 5000 + i stands in row i.
        contact.name = QStringLiteral("Person %1").arg(i, 4, 10, QLatin1Char('0'));
        contact.numbers = QStringList { QStringLiteral("+49170%1").arg(1000000 + i) };
        contacts.append(contact);
    }
    const auto index = std::make_shared<const ContactIndex>(contacts);
    // Not under QAbstractItemModelTester, which fetches more itself as it checks each insert.
    ContactListModel model;
    model.show(index, QString());
    QVERIFY(model.rowCount() < 1000);
    QVERIFY(model.canFetchMore(QModelIndex()));
    QCOMPARE(model.index(0).data().toString(),
        QStringLiteral("\u2068Person 0000\u2069 · \u2068+491701000000\u2069"));
    QCOMPARE(model.idAt(0), qint64(5000));

    // Selecting one further down brings the rows up to it, and no further than needed.
    QCOMPARE(model.rowOf(5900), 900);
    QCOMPARE(model.rowCount(), 901);
    while (model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
    QCOMPARE(model.rowCount(), 1000);

    // Matches "Person 0900" to "Person 0999" whatever the case, 100 rows. Id 5950 is then row 50,
    // and 5100, "Person 0100", is not in the list.
    model.show(index, QStringLiteral("person 09"));
    QCOMPARE(model.rowCount(), 100);
    QCOMPARE(model.rowOf(5950), 50);
    QCOMPARE(model.rowOf(5100), -1);
    model.show(nullptr, QString());
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(tst_ListModels)
#include "tst_ListModels.moc"
