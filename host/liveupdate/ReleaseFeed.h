#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

// The operator's list of releases, as an AppStream releases file or the <releases> of a
// component's metadata:
//
//   <releases>
//     <release version="1.2.0" date="2027-01-04"><url>https://example.com/1.2</url></release>
//   </releases>
//
// The newest stable release counts, wherever it stands in the list. Versions other than digits
// between dots (pre-releases such as "2.0~rc1") and releases of type "development" are passed
// over; a document type declaration is refused, so that no entity is expanded.
class ReleaseFeed {
    Q_DECLARE_TR_FUNCTIONS(ReleaseFeed)

public:
    // A real list holds a few kilobytes; anything far larger is not one.
    static constexpr qint64 MaximumSize = 256 * 1024;

    static ReleaseFeed parse(const QByteArray& content);
    // Only digits separated by dots: QVersionNumber alone would take "1.2beta" for 1.2.
    static QVersionNumber strictVersion(const QString& text);

    bool isValid() const { return m_errorString.isEmpty(); }
    QVersionNumber latestVersion() const { return m_latestVersion; }
    // The latest release's page; empty unless it gave an http or https address.
    QUrl latestAddress() const { return m_latestAddress; }
    // Why the list could not be read, for the user.
    QString errorString() const { return m_errorString; }

private:
    ReleaseFeed() = default;

    QVersionNumber m_latestVersion;
    QUrl m_latestAddress;
    QString m_errorString;
};
