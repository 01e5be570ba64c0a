/*
 * Builds a dialog with an optional note, a field and three buttons, and gives the answer by signal
 * before it closes. OK runs the overridden accept(), which emits the trimmed text; the automatic
 * button emits autoConfigChosen() instead, and Cancel emits neither.
 */
#include "ApnDialog.h"

#include <ConnectionProfile.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ApnDialog::ApnDialog(const QString& apn, const QString& note, QWidget* parent)
    : QDialog(parent)
    , m_apn(new QLineEdit(apn, this))
{
    setObjectName(QStringLiteral("apnDialog"));
    setWindowTitle(tr("Access point name"));
    auto* layout = new QVBoxLayout(this);
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, this);
        noteLabel->setObjectName(QStringLiteral("apnNote"));
        // Characters that look like markup are shown as they are.
        noteLabel->setTextFormat(Qt::PlainText);
        noteLabel->setWordWrap(true);
        layout->addWidget(noteLabel);
    }
    auto* label = new QLabel(tr("The access point name (APN) of your operator, for example "
                                "“internet”. It is in the operator's documents or on its web "
                                "site."),
        this);
    label->setWordWrap(true);
    label->setBuddy(m_apn);
    m_apn->setObjectName(QStringLiteral("apnField"));
    // This also cuts the text passed to the constructor, which is in the field already.
    m_apn->setMaxLength(ConnectionProfile::MaximumApnLength);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("apnButtons"));
    // A button with the action role sets off neither accepted nor rejected, so it needs its own
    // connection below.
    QPushButton* automatic
        = buttons->addButton(ConnectionProfile::autoConfigLabel(), QDialogButtonBox::ActionRole);
    automatic->setObjectName(QStringLiteral("autoConfigButton"));
    automatic->setToolTip(ConnectionProfile::autoConfigHint());
    connect(buttons, &QDialogButtonBox::accepted, this, &ApnDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ApnDialog::reject);
    connect(automatic, &QPushButton::clicked, this, [this] {
        emit autoConfigChosen();
        // The base class's accept(): the overridden one would emit apnEntered() as well.
        QDialog::accept();
    });

    layout->addWidget(label);
    layout->addWidget(m_apn);
    layout->addWidget(buttons);
}

void ApnDialog::accept()
{
    // An empty field is emitted too, as an empty string, so receivers must expect one.
    emit apnEntered(m_apn->text().trimmed());
    QDialog::accept();
}
