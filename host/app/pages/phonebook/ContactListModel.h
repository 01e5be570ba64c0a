#pragma once

#include <QAbstractListModel>
#include <QVector>

#include <memory>

class ContactIndex;

// The phonebook's list: the contacts that match the search, as "name · first number", given to
// the view a screenful at a time as it scrolls, so that a search costs the matching and not the
// rows of a hundred thousand contacts.
class ContactListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int IdRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;
    ~ContactListModel() override;

    // The contacts of index (none without one) that match text.
    void show(std::shared_ptr<const ContactIndex> index, const QString& text);
    // The row of the contact with id, fetched as far as needed; -1 when it does not match.
    int rowOf(qint64 id);
    // The id of the contact in row, 0 for none.
    qint64 idAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void fetchTo(int count);

    std::shared_ptr<const ContactIndex> m_index;
    // Positions in the index, ascending.
    QVector<int> m_matches;
    int m_fetched = 0;
};
