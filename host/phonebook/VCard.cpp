/*
 * Writes contacts as vCard 3.0 and reads versions 2.1, 3.0 and 4.0. Reading works inwards:
 * unfold() joins physical lines into logical ones, valueStart() and parametersOf() take each
 * apart, then the transfer encoding, the charset and last the backslash escapes are undone. read()
 * keeps the state of one open card, reset at BEGIN and turned into a contact at END. Broken
 * structure fails the whole file, while an unreadable field or an unsuitable card is noted in
 * problems and reading goes on.
 */
#include "VCard.h"

#include <QLocale>
#include <QSet>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QTextCodec>
#else
#include <QStringDecoder>
#endif

#include <optional>

namespace {

const QStringList ReadableVersions { QStringLiteral("2.1"), QStringLiteral("3.0"),
    QStringLiteral("4.0") };

// Lines longer than this many octets are folded.
constexpr int FoldWidth = 75;

// Makes a value fit for one vCard line: "Smith; Sons" becomes "Smith\; Sons". A raw line break
// would end the property, so both kinds become escapes, which components() turns back.
QString escaped(const QString& value)
{
    QString text;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';'))
            text += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            text += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            text += QLatin1String("\\r");
        else
            text += c;
    }
    return text;
}

// The value split at unescaped separators, each part unescaped.
QStringList components(const QString& value, QChar separator)
{
    // There is a part from the start, so an empty value gives one empty part and parts.last() is
    // valid throughout.
    QStringList parts { QString() };
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // Escapes are looked at before the separator: A\;B;C split at semicolons gives "A;B" and
        // "C". A lone backslash at the very end is kept as text.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            if (next == QLatin1Char('n') || next == QLatin1Char('N'))
                parts.last() += QLatin1Char('\n');
            else if (next == QLatin1Char('r'))
                parts.last() += QLatin1Char('\r');
            else
                parts.last() += next;
        } else if (c == separator) {
            parts.append(QString());
        } else {
            parts.last() += c;
        }
    }
    return parts;
}

// read() has removed NUL characters by now, so the split at NUL leaves the value in one piece.
QString unescaped(const QString& value)
{
    // No separator character can stand unescaped in a text value, except in lists.
    return components(value, QChar(0)).join(QString());
}

// Writes name:value as one logical line, folded without splitting a UTF-8 sequence.
void appendLine(QByteArray& out, const QByteArray& line)
{
    // start is the first octet not yet written, width the room left on the current line.
    int start = 0;
    int width = FoldWidth;
    while (line.size() - start > width) {
        // If a two-byte character sits at offsets 74 and 75, the cut moves from 75 to 74 and the
        // first line gets 74 octets. The text comes from toUtf8(), so the way back to a
        // character's start is at most three octets.
        int end = start + width;
        // Continuation bytes are 10xxxxxx: back up to the start of the character.
        while (end > start && (uchar(line.at(end)) & 0xC0) == 0x80)
            --end;
        out += line.mid(start, end - start);
        out += "\r\n ";
        start = end;
        // The space that starts a folded line counts towards its length.
        width = FoldWidth - 1;
    }
    out += line.mid(start);
    out += "\r\n";
}

// A logical line, with the number of the physical line it starts on for use in messages. The text
// stays as bytes because its charset is known only once the parameters are read.
struct Line {
    int number = 0;
    QByteArray text;
};

// A property's parameters as far as reading its value goes: 2.1's bare forms (TEL;CELL;PREF,
// ;QUOTED-PRINTABLE) count as much as 3.0's NAME=VALUE.
struct Parameters {
    // Upper case, and empty when the property names none.
    QByteArray encoding;
    QByteArray charset;
};

Parameters parametersOf(const QByteArray& head)
{
    Parameters parameters;
    const QList<QByteArray> parts = head.split(';');
    // Part 0 is the property's name.
    for (int i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts.at(i).trimmed();
        const int equals = part.indexOf('=');
        // A bare parameter has no name and is its own value, so in TEL;CELL;QUOTED-PRINTABLE the
        // last part is taken as the encoding and CELL is passed over.
        const QByteArray name = (equals < 0 ? QByteArray() : part.left(equals)).toUpper();
        QByteArray value = equals < 0 ? part : part.mid(equals + 1);
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        // Upper case here lets all later comparisons, including those in decoded(), use a single
        // spelling.
        value = value.toUpper();
        if (name == "ENCODING"
            || (name.isEmpty()
                && (value == "QUOTED-PRINTABLE" || value == "BASE64" || value == "8BIT"
                    || value == "7BIT")))
            parameters.encoding = value;
        else if (name == "CHARSET")
            parameters.charset = value;
    }
    return parameters;
}

// The colon that ends a property's name and parameters; one inside a quoted parameter value
// does not count.
int valueStart(const QByteArray& line)
{
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == '"')
            quoted = !quoted;
        else if (line.at(i) == ':' && !quoted)
            return i;
    }
    // Callers treat -1 and 0 alike: without a colon, or with nothing before it, there is no
    // property.
    return -1;
}

// Works on a logical line that is still being joined, as the name and parameters stand at its
// beginning.
bool isQuotedPrintable(const QByteArray& line)
{
    const int colon = valueStart(line);
    return colon > 0 && parametersOf(line.left(colon)).encoding == "QUOTED-PRINTABLE";
}

// The logical lines: CRLF or LF ends a line, a space or tab at the start continues the last,
// and so does the next line after a quoted-printable value that ends in a soft break (=).
QVector<Line> unfold(const QByteArray& data)
{
    QVector<Line> lines;
    int number = 0;
    bool softBreak = false;
    for (QByteArray raw : data.split('\n')) {
        // Counts physical lines, joined or not, so that messages name the line the user sees in an
        // editor.
        ++number;
        if (raw.endsWith('\r'))
            raw.chop(1);
        // Comes before the test for folding: after a soft break, a space at the start of the next
        // line belongs to the value and must stay.
        if (softBreak) {
            lines.last().text.chop(1);
            lines.last().text += raw;
        } else if (!lines.isEmpty() && (raw.startsWith(' ') || raw.startsWith('\t'))) {
            // One space or tab marks the fold and is dropped; further ones are part of the value.
            lines.last().text += raw.mid(1);
        } else {
            lines.append({ number, raw });
        }
        const QByteArray& text = lines.last().text;
        // Asked anew after each joined line, so a value can run over many. The encoding matters
        // because base64 may end in = as padding, which must not swallow the next property.
        softBreak = text.endsWith('=') && isQuotedPrintable(text);
    }
    return lines;
}

// The value of a hexadecimal digit in either case, or -1 for another character.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray fromQuotedPrintable(const QByteArray& value)
{
    QByteArray bytes;
    bytes.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        // Both digits must be there and valid, or the = is kept as it stands: "=41" gives "A",
        // while "=4" and "=ZZ" are unchanged.
        const int high = c == '=' && i + 2 < value.size() ? hexValue(value.at(i + 1)) : -1;
        const int low = high >= 0 ? hexValue(value.at(i + 2)) : -1;
        if (low >= 0) {
            bytes += char(high * 16 + low);
            i += 2;
        } else {
            bytes += c;
        }
    }
    return bytes;
}

// bytes as text in charset (UTF-8 when none is named), or nothing when they are not.
std::optional<QString> decoded(const QByteArray& bytes, const QByteArray& charset)
{
    if (charset == "ISO-8859-1" || charset == "LATIN1" || charset == "ISO8859-1")
        return QString::fromLatin1(bytes.constData(), bytes.size());
    const QByteArray name = charset.isEmpty() ? QByteArray("UTF-8") : charset;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QTextCodec* codec = QTextCodec::codecForName(name);
    // An unknown charset and bytes that do not fit the charset both give nothing, and read() then
    // leaves the field out with a message.
    if (!codec)
        return std::nullopt;
    QTextCodec::ConverterState state;
    const QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // A sequence cut off at the end is as wrong as one that is invalid.
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return std::nullopt;
#else
    // Stateless: a sequence cut off at the end is an error, not left for more input.
    QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
#endif
    return text;
}

} // namespace

QByteArray VCard::write(const QVector<Contact>& contacts)
{
    QByteArray out;
    for (const Contact& contact : contacts) {
        appendLine(out, "BEGIN:VCARD");
        appendLine(out, "VERSION:3.0");
        // Escaped before it goes into N, where a bare semicolon in the name would begin the next
        // component.
        const QString name = escaped(contact.name);
        appendLine(out, "FN:" + name.toUtf8());
        // N is required; the whole name goes into the given names, as it is not split here.
        appendLine(out, "N:;" + name.toUtf8() + ";;;");
        for (const QString& number : contact.numbers)
            appendLine(out, "TEL;TYPE=VOICE:" + escaped(number).toUtf8());
        for (const QString& email : contact.emails)
            appendLine(out, "EMAIL;TYPE=INTERNET:" + escaped(email).toUtf8());
        if (!contact.note.isEmpty())
            appendLine(out, "NOTE:" + escaped(contact.note).toUtf8());
        appendLine(out, "END:VCARD");
    }
    return out;
}

VCard::Result VCard::read(const QByteArray& data)
{
    Result result;
    // Also takes back the contacts of cards already completed, so a failed file yields none.
    const auto fail = [&result](int line, const QString& error) {
        result.contacts.clear();
        result.error = error;
        result.line = line;
        return result;
    };
    // What a field is called for the user.
    const auto field = [](const QString& name) {
        if (name == QLatin1String("TEL"))
            return tr("number");
        if (name == QLatin1String("NOTE"))
            return tr("note");
        if (name == QLatin1String("EMAIL"))
            return tr("e-mail address");
        return tr("name");
    };

    // The set makes the test quick, while result.ignored lists each name once in the order of
    // first appearance, across all cards.
    QSet<QString> ignored;
    bool inCard = false;
    int cardStart = 0;
    QString version;
    // Why the open card will be left out. Once it is set, the card's text fields are skipped, but
    // its lines are still followed up to END.
    QString refusal;
    Contact contact;
    // Kept apart from contact.name so that FN takes precedence whichever of the two comes first.
    QString structuredName;
    const QByteArray bom("\xEF\xBB\xBF");
    // A byte order mark would otherwise stick to the first property's name, and BEGIN would not be
    // recognised.
    const QVector<Line> lines = unfold(data.startsWith(bom) ? data.mid(bom.size()) : data);
    for (const Line& line : lines) {
        if (line.text.trimmed().isEmpty())
            continue;
        const int colon = valueStart(line.text);
        if (colon <= 0 && !inCard)
            return fail(
                line.number, tr("Line %1 should begin a vCard (BEGIN:VCARD).").arg(line.number));
        if (colon <= 0)
            return fail(line.number, tr("Line %1 is not a vCard property.").arg(line.number));
        const QByteArray head = line.text.left(colon);
        QString name = QString::fromLatin1(
            head.left(head.indexOf(';') < 0 ? head.size() : head.indexOf(';')))
                           .trimmed()
                           .toUpper();
        // A group prefix (item1.TEL) says nothing here.
        name = name.section(QLatin1Char('.'), -1);
        const QByteArray rawValue = line.text.mid(colon + 1);

        // Between cards nothing but BEGIN:VCARD and blank lines is accepted. The state is cleared
        // here so that nothing carries over from the card before.
        if (!inCard) {
            if (name != QLatin1String("BEGIN") || rawValue.trimmed().toUpper() != "VCARD")
                return fail(line.number,
                    tr("Line %1 should begin a vCard (BEGIN:VCARD).").arg(line.number));
            inCard = true;
            cardStart = line.number;
            version.clear();
            refusal.clear();
            contact = Contact();
            structuredName.clear();
            continue;
        }
        if (name == QLatin1String("END")) {
            if (rawValue.trimmed().toUpper() != "VCARD")
                return fail(
                    line.number, tr("Line %1 ends something other than a vCard.").arg(line.number));
            inCard = false;
            // Judged at the end because VERSION may stand anywhere in the card. A missing or
            // unreadable version replaces an earlier reason for refusal.
            if (version.isEmpty())
                refusal
                    = tr("The vCard on line %1 is left out: it gives no version.").arg(cardStart);
            else if (!ReadableVersions.contains(version))
                refusal = tr("The vCard on line %1 is left out: it is of version %2; versions "
                             "2.1, 3.0 and 4.0 can be read.")
                              .arg(cardStart)
                              .arg(version.left(10));
            if (!refusal.isEmpty()) {
                result.problems.append(refusal);
                continue;
            }
            // The name comes from FN, then from N, then from the first number. A card that has
            // none of them adds no contact.
            if (contact.name.isEmpty())
                contact.name = structuredName;
            if (contact.name.isEmpty() && !contact.numbers.isEmpty())
                contact.name = contact.numbers.constFirst();
            if (!contact.name.isEmpty())
                result.contacts.append(contact);
            continue;
        }
        if (name == QLatin1String("BEGIN"))
            return fail(line.number,
                tr("Line %1 begins a vCard inside the one that begins on line %2.")
                    .arg(line.number)
                    .arg(cardStart));
        if (name == QLatin1String("VERSION")) {
            version = QString::fromLatin1(rawValue).trimmed();
            continue;
        }
        if (name != QLatin1String("FN") && name != QLatin1String("N")
            && name != QLatin1String("TEL") && name != QLatin1String("EMAIL")
            && name != QLatin1String("NOTE")) {
            if (!ignored.contains(name)) {
                ignored.insert(name);
                result.ignored.append(name);
            }
            continue;
        }
        if (!refusal.isEmpty())
            continue;

        const Parameters parameters = parametersOf(head);
        QByteArray bytes = rawValue;
        // The encoding is undone on bytes before the charset is applied, as one character may be
        // spread over several encoded bytes: =C3=A9 is a single é in UTF-8.
        if (parameters.encoding == "QUOTED-PRINTABLE") {
            bytes = fromQuotedPrintable(bytes);
        } else if (parameters.encoding == "B" || parameters.encoding == "BASE64") {
            bytes = QByteArray::fromBase64(bytes);
        } else if (!parameters.encoding.isEmpty() && parameters.encoding != "8BIT"
            && parameters.encoding != "7BIT") {
            result.problems.append(
                tr("Line %1: the %2 is in an encoding that cannot be read (%3) and is left out.")
                    .arg(line.number)
                    .arg(field(name), QString::fromLatin1(parameters.encoding.left(20))));
            continue;
        }
        const std::optional<QString> text = decoded(bytes, parameters.charset);
        if (!text) {
            result.problems.append(tr("Line %1: the %2 is not %3 text and is left out.")
                                       .arg(line.number)
                                       .arg(field(name),
                                           parameters.charset.isEmpty()
                                               ? QStringLiteral("UTF-8")
                                               : QString::fromLatin1(parameters.charset.left(20))));
            continue;
        }
        QString value = *text;
        // A NUL ends nothing: the text after it counts as well.
        value.remove(QChar(0));
        // Measured after decoding, as QString counts it, and before the escapes are resolved. One
        // overlong field drops the whole card, not just the field.
        if (value.size() > MaximumFieldLength) {
            refusal = tr("The vCard on line %1 is left out: its %2 is longer than %3 characters.")
                          .arg(cardStart)
                          .arg(field(name), QLocale().toString(MaximumFieldLength));
            continue;
        }

        if (name == QLatin1String("FN")) {
            contact.name = unescaped(value).trimmed();
        } else if (name == QLatin1String("N")) {
            // Family; given; additional; prefixes; suffixes.
            const QStringList parts = components(value, QLatin1Char(';'));
            QStringList ordered;
            // Puts the components into spoken order: "Doe;Jane;Ann;Dr.;" gives "Dr. Jane Ann Doe".
            // value() returns an empty string for components that are missing, and commas between
            // several names in one component become spaces.
            for (const int i : { 3, 1, 2, 0, 4 }) {
                const QString part
                    = parts.value(i).replace(QLatin1Char(','), QLatin1Char(' ')).trimmed();
                if (!part.isEmpty())
                    ordered.append(part);
            }
            structuredName = ordered.join(QLatin1Char(' '));
        } else if (name == QLatin1String("TEL")) {
            // For example, tel:+49-170-1234567;ext=5 becomes +49-170-1234567: the scheme and the
            // parameters after the number are cut off.
            QString number = unescaped(value).trimmed();
            // Version 4.0 gives numbers as tel: addresses.
            if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                number = number.mid(4).section(QLatin1Char(';'), 0, 0);
            if (!number.isEmpty())
                contact.numbers.append(number);
        } else if (name == QLatin1String("EMAIL")) {
            const QString email = unescaped(value).trimmed();
            if (!email.isEmpty())
                contact.emails.append(email);
        } else {
            // A note keeps its outer spaces and line breaks, and a later NOTE in the same card
            // replaces an earlier one.
            contact.note = unescaped(value);
        }
    }
    // A card can be open only after a line was read, so constLast() has a line to give.
    if (inCard)
        return fail(lines.constLast().number,
            tr("The file ends inside the vCard that begins on line %1.").arg(cardStart));
    return result;
}

QString VCard::tooLargeText()
{
    // A megabyte is a million bytes here, and the division drops any fraction.
    return tr("The file is larger than %1 MB.").arg(MaximumFileSize / (1000 * 1000));
}
