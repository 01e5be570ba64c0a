#pragma once

#include <Messaging.h>

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// The rows of the SMS list: one per message, newest first, unread ones in bold, the person by
// the phonebook's name. It follows the messaging's changes row by row, so that a change costs
// what it touches and not what the list holds; while many arrive (a listing), it takes them in
// at most once a frame, so that the view paints once a frame and not at every answer.
class MessageListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { PersonColumn, TextColumn, DateColumn, ColumnCount };
    static constexpr int IdRole = Qt::UserRole;

    // The name to show for a number (the number itself when the phonebook has none).
    using Names = std::function<QString(const QString& number)>;
    // Fills in what the messaging does not know of a message (the time of one sent earlier).
    using Completion = std::function<void(Messaging::Message& message)>;

    MessageListModel(Names names, Completion completion, QObject* parent = nullptr);
    ~MessageListModel() override;

    void setMessaging(Messaging* messaging);
    // The phonebook changed: every person again.
    void refreshNames();
    // The language changed: every text again.
    void retranslate();

    int unreadCount() const { return m_unread; }
    QString idAt(int row) const;
    // The row of the message with id, or -1.
    int rowOf(const QString& id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
signals:
    void unreadCountChanged(int count);

public:
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row;
    using RowPointer = std::unique_ptr<Row>;

    void update(const QStringList& ids);
    void apply(const QStringList& ids);
    void applyPending();
    void rebuild();
    void tellUnread();
    RowPointer makeRow(Messaging::Message message) const;
    void fillTexts(Row& row) const;
    // Where a row with this time and id is, or belongs.
    int lowerBound(qint64 time, const QString& id) const;
    // Newest first, and by id among those of one time.
    static bool before(const RowPointer& a, const RowPointer& b);
    void insertRows(std::vector<RowPointer> rows);
    void removeRowAt(int position);

    Names m_names;
    Completion m_completion;
    QPointer<Messaging> m_messaging;
    std::vector<RowPointer> m_rows;
    // The sort time of each listed id, to find its row.
    QHash<QString, qint64> m_times;
    int m_unread = 0;
    int m_toldUnread = 0;
    QFont m_boldFont;
    // Changes of a burst waiting for the next frame.
    QStringList m_pending;
    QTimer m_frame;
};
