/*
 * Turns the bytes of a release list into either the highest stable version with its page address,
 * or an error text for the user. The XML is read in one forward pass: a release gathers in two
 * local variables and is weighed against the best so far when its end tag arrives. The pass must
 * reach the end without an error before a result counts.
 */
#include "ReleaseFeed.h"

#include "UpdateSource.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

QVersionNumber ReleaseFeed::strictVersion(const QString& text)
{
    // Nine digits at most keep each segment within an int: 999999999 fits, a ten-digit number
    // might not. Text such as "1..2" or "" fails the match and gives a null version.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
    if (!pattern.match(text).hasMatch())
        return QVersionNumber();
    return QVersionNumber::fromString(text);
}

ReleaseFeed ReleaseFeed::parse(const QByteArray& content)
{
    ReleaseFeed result;
    if (content.size() > MaximumSize) {
        result.m_errorString = tr("The list of releases is too large.");
        return result;
    }

    QXmlStreamReader reader(content);
    bool sawReleases = false;
    // The release being read: its version when it counts, else null.
    QVersionNumber current;
    QUrl currentAddress;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isDTD()) {
            reader.raiseError(tr("A document type declaration is not allowed."));
            break;
        }
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("releases")) {
                sawReleases = true;
            } else if (reader.name() == QLatin1String("release") && sawReleases) {
                const QXmlStreamAttributes attributes = reader.attributes();
                // A null version marks the release as passed over: its url is then not read and
                // its end tag changes nothing.
                current = attributes.value(QLatin1String("type")) == QLatin1String("development")
                    ? QVersionNumber()
                    : strictVersion(attributes.value(QLatin1String("version")).toString());
                currentAddress.clear();
            } else if (reader.name() == QLatin1String("url") && !current.isNull()
                && currentAddress.isEmpty()) {
                // The first usable address wins; while it is still empty, a further url element
                // gets its turn.
                currentAddress = UpdateSource::webAddress(
                    reader.readElementText(QXmlStreamReader::SkipChildElements));
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("release")) {
            // normalized() drops trailing zeros, so 1.2 followed by 1.2.0 is a tie and the earlier
            // entry stays. Segments compare as numbers, so 1.10 beats 1.9.
            if (!current.isNull()
                && (result.m_latestVersion.isNull()
                    || current.normalized() > result.m_latestVersion.normalized())) {
                result.m_latestVersion = current;
                result.m_latestAddress = currentAddress;
            }
            current = QVersionNumber();
        }
    }

    if (reader.hasError()) {
        // An error after some good releases, as in a truncated list, discards the version already
        // found.
        result = ReleaseFeed();
        result.m_errorString = tr("The list of releases is damaged at line %1: %2")
                                   .arg(reader.lineNumber())
                                   .arg(reader.errorString());
    } else if (!sawReleases) {
        result.m_errorString = tr("The file is not a list of releases.");
    } else if (result.m_latestVersion.isNull()) {
        result.m_errorString = tr("The list of releases names no stable version.");
    }
    return result;
}
