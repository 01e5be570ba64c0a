#pragma once

#include "Contact.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <QVector>

// Contacts as vCard 3.0 files (.vcf): FN for the name, TEL for each number, NOTE for the
// note. Reading keeps what it knows and leaves every other property out; a file that is not
// vCard 3.0, or breaks its rules, is refused as a whole with the line it stopped at.
class VCard {
    Q_DECLARE_TR_FUNCTIONS(VCard)

public:
    struct Result {
        QVector<Contact> contacts;
        // The names of the properties left out, each once, in the order met.
        QStringList ignored;
        // Empty when the file was read; else why not, for the user.
        QString error;
        // The line (from 1) where reading stopped, 0 when the file was read.
        int line = 0;
    };

    static QByteArray write(const QVector<Contact>& contacts);
    static Result read(const QByteArray& data);
};
