/*
 * Serves the contacts matching a search to a list view in batches. show() takes an index and keeps
 * the positions of its matches; rows, ids and texts are looked up through those positions.
 * m_fetched is how many of them the view knows of, and fetchTo() raises it as the view scrolls or
 * when rowOf() needs a row further down.
 */
#include "ContactListModel.h"

#include "window/OutsideText.h"

#include <ContactIndex.h>

#include <algorithm>

namespace {

// Rows handed to the view at a time: a few screens.
constexpr int FetchStep = 256;

} // namespace

ContactListModel::~ContactListModel() = default;

void ContactListModel::show(std::shared_ptr<const ContactIndex> index, const QString& text)
{
    beginResetModel();
    // The model shares ownership of the index, so the positions in m_matches stay valid for it
    // until the next show(), whatever the caller does with its own pointer.
    m_index = std::move(index);
    m_matches = m_index ? m_index->search(text) : QVector<int>();
    // With 1000 matches the view starts with 256 rows and goes on to 512, 768 and 1000.
    m_fetched = std::min(FetchStep, int(m_matches.size()));
    endResetModel();
}

int ContactListModel::rowOf(qint64 id)
{
    const int position = m_index && id != 0 ? m_index->positionOf(id) : -1;
    // The binary search relies on m_matches being ascending. With matches 3, 8 and 20, position 8
    // is found at row 1, and two rows must be fetched for it.
    const auto found = std::lower_bound(m_matches.cbegin(), m_matches.cend(), position);
    if (position < 0 || found == m_matches.cend() || *found != position)
        return -1;
    const int row = int(found - m_matches.cbegin());
    fetchTo(row + 1);
    return row;
}

qint64 ContactListModel::idAt(int row) const
{
    // A row below m_fetched implies an index, since without one there are no matches. The row -1
    // of an invalid model index gives 0.
    return row >= 0 && row < m_fetched ? m_index->contacts().at(m_matches.at(row)).id : 0;
}

int ContactListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_fetched;
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_fetched)
        return QVariant();
    const Contact& contact = m_index->contacts().at(m_matches.at(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        return contact.numbers.isEmpty()
            ? OutsideText::shortened(contact.name)
            : QStringLiteral("%1 · %2").arg(OutsideText::isolated(contact.name),
                OutsideText::isolated(contact.numbers.constFirst()));
    case IdRole:
        return contact.id;
    }
    return QVariant();
}

bool ContactListModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_fetched < m_matches.size();
}

void ContactListModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        fetchTo(m_fetched + FetchStep);
}

void ContactListModel::fetchTo(int count)
{
    count = std::min(count, int(m_matches.size()));
    if (count <= m_fetched)
        return;
    // The last row is inclusive, and the count may change only between the begin and end calls.
    // Rows are added here and never taken away.
    beginInsertRows(QModelIndex(), m_fetched, count - 1);
    m_fetched = count;
    endInsertRows();
}
