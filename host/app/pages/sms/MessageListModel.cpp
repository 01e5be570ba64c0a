#include "MessageListModel.h"

#include "window/OutsideText.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A message without a time sorts below every other.
qint64 sortTime(const QDateTime& timestamp)
{
    return timestamp.isValid() ? timestamp.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

// More changes than this at once cost less as one new list than row by row.
bool worthRebuilding(int changes, int rows)
{
    return changes > 64 && changes > rows / 4;
}

// One frame of a 60 Hz screen, in milliseconds.
constexpr int FrameInterval = 16;

QString translated(const char* text)
{
    return QCoreApplication::translate("SmsPage", text);
}

} // namespace

struct MessageListModel::Row {
    Messaging::Message message;
    qint64 time = 0;
    QString person;
    QString preview;

    bool unread() const { return message.incoming && !message.read; }
};

MessageListModel::MessageListModel(Names names, Completion completion, QObject* parent)
    : QAbstractTableModel(parent)
    , m_names(std::move(names))
    , m_completion(std::move(completion))
{
    m_boldFont.setBold(true);
    m_frame.setSingleShot(true);
    m_frame.setInterval(FrameInterval);
    connect(&m_frame, &QTimer::timeout, this, &MessageListModel::applyPending);
}

MessageListModel::~MessageListModel() = default;

void MessageListModel::setMessaging(Messaging* messaging)
{
    if (m_messaging)
        disconnect(m_messaging, nullptr, this, nullptr);
    m_messaging = messaging;
    if (m_messaging)
        connect(m_messaging, &Messaging::messagesChanged, this, &MessageListModel::update);
    rebuild();
}

void MessageListModel::refreshNames()
{
    for (const RowPointer& row : m_rows)
        fillTexts(*row);
    if (!m_rows.empty())
        emit dataChanged(index(0, PersonColumn), index(rowCount() - 1, PersonColumn));
}

void MessageListModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    for (const RowPointer& row : m_rows)
        fillTexts(*row);
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

QString MessageListModel::idAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[size_t(row)]->message.id : QString();
}

int MessageListModel::rowOf(const QString& id) const
{
    const auto found = m_times.constFind(id);
    return found == m_times.cend() ? -1 : lowerBound(*found, id);
}

int MessageListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MessageListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MessageListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const Row& row = *m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case PersonColumn:
            return row.person;
        case TextColumn:
            return row.preview;
        case DateColumn:
            // Only for the rows in sight: a local time costs a look at the zone.
            return row.message.timestamp.isValid()
                ? QLocale().toString(row.message.timestamp.toLocalTime(), QLocale::ShortFormat)
                : QString();
        }
        return QVariant();
    case Qt::FontRole:
        return row.unread() ? QVariant(m_boldFont) : QVariant();
    case IdRole:
        return row.message.id;
    }
    return QVariant();
}

QVariant MessageListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case PersonColumn:
        return translated("Contact");
    case TextColumn:
        return translated("Message");
    case DateColumn:
        return translated("Date");
    }
    return QVariant();
}

void MessageListModel::update(const QStringList& ids)
{
    // One change (the user's, a new message) is shown at once, after those it follows.
    if (m_frame.isActive() && ids.size() > 1) {
        m_pending += ids;
        return;
    }
    applyPending();
    apply(ids);
    if (ids.size() > 1)
        m_frame.start();
}

void MessageListModel::applyPending()
{
    if (m_pending.isEmpty())
        return;
    apply(std::exchange(m_pending, QStringList()));
    m_frame.start();
}

void MessageListModel::apply(const QStringList& changed)
{
    const QSet<QString> ids(changed.cbegin(), changed.cend());
    if (worthRebuilding(ids.size(), rowCount())) {
        rebuild();
        return;
    }
    std::vector<RowPointer> arrived;
    for (const QString& id : ids) {
        const auto listed = m_times.constFind(id);
        const int position = listed == m_times.cend() ? -1 : lowerBound(*listed, id);
        const Messaging::Message message
            = m_messaging ? m_messaging->message(id) : Messaging::Message();
        if (message.id.isEmpty()) {
            if (position >= 0)
                removeRowAt(position);
            continue;
        }
        RowPointer row = makeRow(message);
        if (position >= 0 && m_rows[size_t(position)]->time == row->time) {
            m_unread += int(row->unread()) - int(m_rows[size_t(position)]->unread());
            m_rows[size_t(position)] = std::move(row);
            emit dataChanged(index(position, 0), index(position, ColumnCount - 1));
            continue;
        }
        if (position >= 0)
            removeRowAt(position);
        arrived.push_back(std::move(row));
    }
    insertRows(std::move(arrived));
    tellUnread();
}

void MessageListModel::tellUnread()
{
    if (m_unread != m_toldUnread) {
        m_toldUnread = m_unread;
        emit unreadCountChanged(m_unread);
    }
}

void MessageListModel::rebuild()
{
    m_pending.clear();
    m_frame.stop();
    beginResetModel();
    m_rows.clear();
    m_times.clear();
    m_unread = 0;
    const QVector<Messaging::Message> messages
        = m_messaging ? m_messaging->messages() : QVector<Messaging::Message>();
    m_rows.reserve(size_t(messages.size()));
    for (const Messaging::Message& message : messages) {
        m_rows.push_back(makeRow(message));
        m_times.insert(message.id, m_rows.back()->time);
        m_unread += int(m_rows.back()->unread());
    }
    std::sort(m_rows.begin(), m_rows.end(), &MessageListModel::before);
    endResetModel();
    tellUnread();
}

MessageListModel::RowPointer MessageListModel::makeRow(Messaging::Message message) const
{
    auto row = std::make_unique<Row>();
    if (m_completion)
        m_completion(message);
    row->time = sortTime(message.timestamp);
    row->message = std::move(message);
    fillTexts(*row);
    return row;
}

void MessageListModel::fillTexts(Row& row) const
{
    const Messaging::Message& message = row.message;
    const QString person = m_names ? m_names(message.number) : message.number;
    row.person = message.incoming ? OutsideText::shortened(person)
                                  : translated("To %1").arg(OutsideText::isolated(person));
    row.preview = OutsideText::shortened(message.text.simplified());
    if (!message.incoming && !message.delivered)
        row.preview = translated("(not sent) %1").arg(row.preview);
}

bool MessageListModel::before(const RowPointer& a, const RowPointer& b)
{
    return a->time != b->time ? a->time > b->time : a->message.id < b->message.id;
}

int MessageListModel::lowerBound(qint64 time, const QString& id) const
{
    const auto found = std::lower_bound(m_rows.cbegin(), m_rows.cend(), std::make_pair(time, id),
        [](const RowPointer& row, const std::pair<qint64, QString>& key) {
            return row->time != key.first ? row->time > key.first : row->message.id < key.second;
        });
    return int(found - m_rows.cbegin());
}

void MessageListModel::insertRows(std::vector<RowPointer> rows)
{
    std::sort(rows.begin(), rows.end(), &MessageListModel::before);
    // From the last down, those that go to the same place as one block: a listing brings many
    // newer than all before.
    auto end = rows.end();
    while (end != rows.begin()) {
        const Row& last = **(end - 1);
        const int position = lowerBound(last.time, last.message.id);
        auto begin = end - 1;
        while (begin != rows.begin()
            && lowerBound((*(begin - 1))->time, (*(begin - 1))->message.id) == position)
            --begin;
        beginInsertRows(QModelIndex(), position, position + int(end - begin) - 1);
        for (auto it = begin; it != end; ++it) {
            m_times.insert((*it)->message.id, (*it)->time);
            m_unread += int((*it)->unread());
        }
        m_rows.insert(m_rows.begin() + position, std::make_move_iterator(begin),
            std::make_move_iterator(end));
        endInsertRows();
        end = begin;
    }
}

void MessageListModel::removeRowAt(int position)
{
    beginRemoveRows(QModelIndex(), position, position);
    const Row& row = *m_rows[size_t(position)];
    m_times.remove(row.message.id);
    m_unread -= int(row.unread());
    m_rows.erase(m_rows.begin() + position);
    endRemoveRows();
}
