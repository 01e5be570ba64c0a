/*
 * Turns contacts into vCard 3.0 text and back. Writing escapes each value, then folds the encoded
 * line by its length in octets. Reading goes the other way: it joins folded lines as bytes,
 * decodes them, splits off the property name and unescapes the value. The reader walks through the
 * lines with one flag for being inside a card, collects properties in a single Contact and adds it
 * to the result at END. The first broken rule ends the reading and discards the contacts gathered
 * so far.
 */
#include "VCard.h"

namespace {

// Lines longer than this many octets are folded.
constexpr int FoldWidth = 75;

// Makes a value fit on one logical line: "Doe, Jane" becomes "Doe\, Jane" and a line feed becomes
// a backslash and n. Carriage returns are dropped, so a CRLF in a note is written as one line
// break.
QString escaped(const QString& value)
{
    QString text;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';'))
            text += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            text += QLatin1String("\\n");
        else if (c != QLatin1Char('\r'))
            text += c;
    }
    return text;
}

// The value split at unescaped separators, each part unescaped.
QStringList components(const QString& value, QChar separator)
{
    // Starts with one empty part, so that there is a last part to append to and an empty value
    // still gives one part.
    QStringList parts { QString() };
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // Taking the next character here keeps an escaped separator from splitting the value. A
        // backslash at the very end has nothing to escape and is kept as it is.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            parts.last() += (next == QLatin1Char('n') || next == QLatin1Char('N'))
                ? QChar(QLatin1Char('\n'))
                : next;
        } else if (c == separator) {
            parts.append(QString());
        } else {
            parts.last() += c;
        }
    }
    return parts;
}

// Undoes escaped(), apart from the carriage returns that were dropped.
QString unescaped(const QString& value)
{
    // No separator character can stand unescaped in a text value, except in lists.
    return components(value, QChar(0)).join(QString());
}

// Writes name:value as one logical line, folded without splitting a UTF-8 sequence.
void appendLine(QByteArray& out, const QByteArray& line)
{
    // A line of 200 ASCII characters is written as 75, then a space and 74, then a space and the
    // remaining 51.
    int start = 0;
    int width = FoldWidth;
    while (line.size() - start > width) {
        int end = start + width;
        // Continuation bytes are 10xxxxxx: back up to the start of the character.
        while (end > start && (uchar(line.at(end)) & 0xC0) == 0x80)
            --end;
        // If a two-byte character would straddle the limit, this piece has 74 octets and the
        // character starts the next one whole.
        out += line.mid(start, end - start);
        out += "\r\n ";
        start = end;
        // The space that starts a folded line counts towards its length.
        width = FoldWidth - 1;
    }
    out += line.mid(start);
    out += "\r\n";
}

// The text stays in bytes until all folds are joined: other programs may fold in the middle of a
// UTF-8 sequence, which could not be decoded piece by piece. The number is that of the first
// physical line, from 1, for error messages.
struct Line {
    int number = 0;
    QByteArray text;
};

// The logical lines: CRLF or LF ends a line, a space or tab at the start continues the last.
QVector<Line> unfold(const QByteArray& data)
{
    QVector<Line> lines;
    int number = 0;
    for (QByteArray raw : data.split('\n')) {
        ++number;
        if (raw.endsWith('\r'))
            raw.chop(1);
        // The very first line has nothing to continue, so it is kept as a line of its own even
        // when it starts with a space.
        if (!lines.isEmpty() && (raw.startsWith(' ') || raw.startsWith('\t'))) {
            lines.last().text += raw.mid(1);
            continue;
        }
        // Blank lines are kept as entries too, and read() skips them.
        lines.append({ number, raw });
    }
    return lines;
}

} // namespace

// An empty list gives empty output. Numbers are written in the contact's order, so reading them
// back keeps that order.
QByteArray VCard::write(const QVector<Contact>& contacts)
{
    QByteArray out;
    for (const Contact& contact : contacts) {
        appendLine(out, "BEGIN:VCARD");
        appendLine(out, "VERSION:3.0");
        const QString name = escaped(contact.name);
        appendLine(out, "FN:" + name.toUtf8());
        // N is required; the whole name goes into the given names, as it is not split here.
        appendLine(out, "N:;" + name.toUtf8() + ";;;");
        for (const QString& number : contact.numbers)
            appendLine(out, "TEL;TYPE=VOICE:" + escaped(number).toUtf8());
        if (!contact.note.isEmpty())
            appendLine(out, "NOTE:" + escaped(contact.note).toUtf8());
        appendLine(out, "END:VCARD");
    }
    return out;
}

VCard::Result VCard::read(const QByteArray& data)
{
    Result result;
    // Drops the cards already read, so that a caller cannot import half a file; the list of
    // ignored properties remains.
    const auto fail = [&result](int line, const QString& error) {
        result.contacts.clear();
        result.error = error;
        result.line = line;
        return result;
    };

    bool inCard = false;
    int cardStart = 0;
    bool versionSeen = false;
    Contact contact;
    QString structuredName;
    for (const Line& line : unfold(data)) {
        if (line.text.trimmed().isEmpty())
            continue;
        const QString text = QString::fromUtf8(line.text);
        // Splits at the first colon, so later ones stay in the value. A missing colon and one with
        // no name before it are both refused, with a message that depends on whether a card is
        // open.
        const int colon = text.indexOf(QLatin1Char(':'));
        if (colon <= 0 && !inCard)
            return fail(
                line.number, tr("Line %1 should begin a vCard (BEGIN:VCARD).").arg(line.number));
        if (colon <= 0)
            return fail(line.number, tr("Line %1 is not a vCard property.").arg(line.number));
        // Parameters are cut off and case is evened out: "item1.tel;type=cell:123" gives ITEM1.TEL
        // here and TEL after the next step.
        QString name = text.left(colon).section(QLatin1Char(';'), 0, 0).trimmed().toUpper();
        // A group prefix (item1.TEL) says nothing here.
        name = name.section(QLatin1Char('.'), -1);
        const QString value = text.mid(colon + 1);

        if (!inCard) {
            if (name != QLatin1String("BEGIN")
                || value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) != 0)
                return fail(line.number,
                    tr("Line %1 should begin a vCard (BEGIN:VCARD).").arg(line.number));
            inCard = true;
            cardStart = line.number;
            versionSeen = false;
            // The same variables serve every card, so they are reset here; otherwise a card
            // without a note would take over the previous one's.
            contact = Contact();
            structuredName.clear();
            continue;
        }
        if (name == QLatin1String("END")) {
            if (value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) != 0)
                return fail(
                    line.number, tr("Line %1 ends something other than a vCard.").arg(line.number));
            // Checked only at the end, so VERSION may stand anywhere in the card.
            if (!versionSeen)
                return fail(line.number,
                    tr("The vCard that begins on line %1 gives no version.").arg(cardStart));
            // The name comes from FN if it has one, then from N, then from the first number. A
            // card with none of these is left out without an error.
            if (contact.name.isEmpty())
                contact.name = structuredName;
            if (contact.name.isEmpty() && !contact.numbers.isEmpty())
                contact.name = contact.numbers.constFirst();
            if (!contact.name.isEmpty())
                result.contacts.append(contact);
            inCard = false;
        } else if (name == QLatin1String("BEGIN")) {
            return fail(line.number,
                tr("Line %1 begins a vCard inside the one that begins on line %2.")
                    .arg(line.number)
                    .arg(cardStart));
        } else if (name == QLatin1String("VERSION")) {
            if (value.trimmed() != QLatin1String("3.0"))
                return fail(line.number,
                    tr("Line %1: this is a vCard of version %2; only version 3.0 can be read. "
                       "Export the contacts as vCard 3.0 and try again.")
                        .arg(line.number)
                        .arg(value.trimmed()));
            versionSeen = true;
        } else if (name == QLatin1String("FN")) {
            // A repeated FN replaces the earlier one, as do N and NOTE, while each TEL adds a
            // number.
            contact.name = unescaped(value).trimmed();
        } else if (name == QLatin1String("N")) {
            // Family; given; additional; prefixes; suffixes.
            const QStringList parts = components(value, QLatin1Char(';'));
            QStringList ordered;
            // Puts the parts in spoken order: "Doe;Jane;Ann,Lee;Dr.;" becomes "Dr. Jane Ann Lee
            // Doe". Components missing at the end read as empty and are skipped, so no double
            // spaces arise.
            for (const int i : { 3, 1, 2, 0, 4 }) {
                const QString part
                    = parts.value(i).replace(QLatin1Char(','), QLatin1Char(' ')).trimmed();
                if (!part.isEmpty())
                    ordered.append(part);
            }
            structuredName = ordered.join(QLatin1Char(' '));
        } else if (name == QLatin1String("TEL")) {
            // Only blank numbers are dropped; whether the rest is a phone number is not checked
            // here.
            const QString number = unescaped(value).trimmed();
            if (!number.isEmpty())
                contact.numbers.append(number);
        } else if (name == QLatin1String("NOTE")) {
            contact.note = unescaped(value);
        } else if (!result.ignored.contains(name)) {
            result.ignored.append(name);
        }
    }
    // The last logical line marks where reading stopped, even if it is the empty one after a final
    // line break.
    if (inCard)
        return fail(unfold(data).constLast().number,
            tr("The file ends inside the vCard that begins on line %1.").arg(cardStart));
    return result;
}
