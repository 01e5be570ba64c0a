/*
 * Lists the choices it was given and reports the one picked, or the wish to use another access
 * point. The list and m_choices share their order, and the current row is all that links them. The
 * OK button and activating an entry both run accept(), which emits chosen() before the dialog
 * closes.
 */
#include "ProviderChoiceDialog.h"

#include "window/OutsideText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ProviderChoiceDialog::ProviderChoiceDialog(
    const QVector<ProviderChoice>& choices, const QString& operatorId, QWidget* parent)
    : QDialog(parent)
    , m_choices(choices)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("providerChoiceDialog"));
    setWindowTitle(tr("Choose your provider"));
    auto* label = new QLabel(tr("Several providers use the network of your SIM card (%1). "
                                "Choose yours and its access point:")
                                 .arg(OutsideText::isolated(operatorId)),
        this);
    // The operator's code comes from the SIM card.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setBuddy(m_list);
    m_list->setObjectName(QStringLiteral("providerChoices"));
    // Row n must stay m_choices[n], because accept() looks the choice up by row; sorting the list
    // would connect with the wrong one.
    for (const ProviderChoice& choice : choices)
        m_list->addItem(choice.label());
    // The first entry is selected from the start, so that OK works without a click in the list.
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemActivated, this, &ProviderChoiceDialog::accept);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("providerChoiceButtons"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Connect"));
    QPushButton* other
        = buttons->addButton(tr("&Other access point…"), QDialogButtonBox::ActionRole);
    other->setObjectName(QStringLiteral("otherApnButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ProviderChoiceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProviderChoiceDialog::reject);
    // A button with ActionRole sets off neither accepted nor rejected, so it closes the dialog
    // itself. The receiver hears otherWanted() while this dialog is still open.
    connect(other, &QPushButton::clicked, this, [this] {
        emit otherWanted();
        reject();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

void ProviderChoiceDialog::accept()
{
    const int row = m_list->currentRow();
    // With no current row, which Qt gives as -1, the dialog stays open and nothing is emitted.
    if (row < 0 || row >= m_choices.size())
        return;
    emit chosen(m_choices.at(row));
    QDialog::accept();
}
