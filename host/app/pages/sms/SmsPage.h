#pragma once

#include <Messaging.h>

#include <QPointer>
#include <QTimer>
#include <QWidget>

class ContactStore;
class ActiveModem;
class MessageListModel;
class MessageTimes;
class QCompleter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;
class QTextBrowser;
class QTreeView;

// The SMS module: the messages received and sent in one list (newest first, unread in bold,
// each sender by its phonebook name where there is one), the selected one in full, and a
// pane to write a new one or a reply, with its length in characters and parts. It follows
// whichever modem the dial-up service uses.
class SmsPage : public QWidget {
    Q_OBJECT

public:
    // reads and sentTimes, when given, keep the read state of received messages and the time
    // of sent ones from one run to the next.
    SmsPage(ActiveModem* dialup, ContactStore* contacts, MessageTimes* reads = nullptr,
        MessageTimes* sentTimes = nullptr, QWidget* parent = nullptr);

    Messaging* messaging() const { return m_messaging; }
    // The unread messages listed.
    int unreadCount() const;
    // Opens the compose pane for a message to number.
    void compose(const QString& number);
    // Selects the message id and shows it whole.
    void open(const QString& id);
    // The phonebook's name for number, else number itself.
    QString displayName(const QString& number) const;
    // The same, or number while the phonebook is still being read.
    QString listedName(const QString& number) const;

signals:
    void unreadCountChanged(int count);
    // A new message id came in from sender (its display name).
    void messageReceived(const QString& id, const QString& sender);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void refresh();
    void onMessagesChanged(const QStringList& ids);
    void refreshCompletion();
    void showSelected();
    void reply();
    void removeSelected();
    void send();
    void onSendFinished(int request, const QString& error);
    void updateCount();
    // The text box grows with its text, up to a few lines, then scrolls.
    void fitComposeHeight();
    void retranslate();
    QString selectedId() const;
    // Marks those of the messages with ids read that were read in an earlier run.
    void applyEarlierReads(const QStringList& ids);
    void applyEarlierReadsSlice();
    // Gives a message sent in an earlier run the time kept for it, and keeps the time of one
    // that the modem's service tells.
    void applySentTime(Messaging::Message& message) const;
    QString recipientNumber() const;

    QPointer<ActiveModem> m_dialup;
    QPointer<ContactStore> m_contacts;
    QPointer<Messaging> m_messaging;
    MessageTimes* m_reads;
    MessageTimes* m_sentTimes;
    int m_pendingRequest = 0;
    // The phonebook's numbers for the completion are gathered when the recipient is first
    // edited after a change, not for every change of a large phonebook.
    bool m_completionStale = true;
    // The messages of a long list whose earlier reads are still to be looked up, a slice a
    // turn; the list shows them once all are.
    static constexpr int EarlierReadsSlice = 1000;
    QStringList m_earlierReadsDue;
    QTimer m_earlierReadsSlice;
    // The selection across a new list.
    QString m_selectedBeforeReset;

    QLabel* m_notice;
    MessageListModel* m_model;
    QTreeView* m_list;
    QLabel* m_header;
    QTextBrowser* m_text;
    QPushButton* m_newButton;
    QPushButton* m_replyButton;
    QPushButton* m_deleteButton;
    QGroupBox* m_composePane;
    QLabel* m_recipientLabel;
    QLineEdit* m_recipient;
    QStringListModel* m_completionModel;
    QCompleter* m_completer;
    QPlainTextEdit* m_compose;
    QLabel* m_counter;
    QPushButton* m_sendButton;
    QLabel* m_sendStatus;
};
