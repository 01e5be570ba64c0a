#pragma once

#include "Contact.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <QVector>

// Contacts as vCard files (.vcf): FN for the name, TEL for each number, EMAIL for each e-mail
// address, NOTE for the note.
// Writing gives version 3.0; reading takes 2.1, 3.0 and 4.0 as phones write them (quoted-
// printable values with soft line breaks, CHARSET, the bare parameters of 2.1) and keeps what
// it knows. A card or value that cannot be read is left out and reported, the rest comes in; a
// file that breaks the rules of the format is refused as a whole with the line it stopped at.
class VCard {
    Q_DECLARE_TR_FUNCTIONS(VCard)

public:
    // The most characters a value may have; a card with a longer one is left out.
    static constexpr int MaximumFieldLength = 10000;
    // The largest file read: well above a phone's 100,000 contacts, and small enough to hold in
    // memory at once.
    static constexpr qint64 MaximumFileSize = 64 * 1000 * 1000;

    // Why a file above MaximumFileSize is not read, for the user.
    static QString tooLargeText();

    struct Result {
        QVector<Contact> contacts;
        // The names of the properties left out, each once, in the order met.
        QStringList ignored;
        // For the user: each card and value left out, and why.
        QStringList problems;
        // Empty when the file was read; else why not, for the user.
        QString error;
        // The line (from 1) where reading stopped, 0 when the file was read.
        int line = 0;
    };

    static QByteArray write(const QVector<Contact>& contacts);
    static Result read(const QByteArray& data);
};
