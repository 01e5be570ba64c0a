#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class QByteArray;

// A menu description file as read: its menus by name (the first of each name counts), or the
// fault that makes the whole file unusable.
class MenuDescription {
public:
    struct Entry {
        bool separator = false;
        QString id;
        QString data;
    };

    // The description in the file at path, or null when it cannot be opened or is no regular
    // file, with errorString saying why. A file read before through the same path is parsed
    // again only when it changed: its device, inode, size and modification and status-change
    // times (to the nanosecond) are compared, and while those times are too recent to tell a
    // later write within the same clock tick apart, the content as well.
    static std::shared_ptr<const MenuDescription> read(const QString& path, QString* errorString);

    explicit MenuDescription(const QByteArray& document);

    // Empty when the document is sound; otherwise "line L, column C: what is wrong".
    QString fault() const { return m_fault; }
    // Null when the document has no menu of that name.
    const QList<Entry>* menu(const QString& name) const;

private:
    QHash<QString, QList<Entry>> m_menus;
    QString m_fault;
};
