#include "UpdateCheckDialog.h"

#include "UpdateCheck.h"
#include "UpdateSource.h"

#include <plugin/Core.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* textLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // What the server sent is shown as it is, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

UpdateCheckDialog::UpdateCheckDialog(const QString& runningVersion, QWidget* parent)
    : QDialog(parent)
    , m_check(new UpdateCheck(runningVersion, this))
    , m_summary(textLabel("LiveUpdate_Summary", this))
    , m_details(textLabel("LiveUpdate_Details", this))
    , m_address(textLabel("LiveUpdate_Address", this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Cancel, this))
    , m_open(new QPushButton(tr("&Open the download page"), this))
{
    setObjectName(QStringLiteral("LiveUpdate_CheckResult"));
    setWindowTitle(tr("Check for updates"));
    m_buttons->setObjectName(QStringLiteral("LiveUpdate_Buttons"));
    m_open->setObjectName(QStringLiteral("LiveUpdate_OpenAddress"));
    m_open->setAutoDefault(false);
    m_open->hide();
    m_address->hide();
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_details);
    layout->addWidget(m_address);
    layout->addStretch(1);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::rejected, this, &UpdateCheckDialog::reject);
    connect(m_open, &QPushButton::clicked, this,
        [this] { CommonUtils::OpenUrl(m_check->releaseAddress().toString()); });
    connect(m_check, &UpdateCheck::finished, this, &UpdateCheckDialog::showOutcome);
}

UpdateCheckDialog::~UpdateCheckDialog() = default;

void UpdateCheckDialog::start(const UpdateSource& source)
{
    m_summary->setText(tr("Checking for a newer version..."));
    m_details->setText(source.description());
    m_check->start(source);
}

void UpdateCheckDialog::showOutcome()
{
    m_summary->setText(m_check->summary());
    m_details->setText(m_check->details());
    const QUrl address = m_check->releaseAddress();
    if (!address.isEmpty()) {
        m_address->setText(tr("Download page: %1").arg(address.toDisplayString()));
        m_address->show();
        m_buttons->addButton(m_open, QDialogButtonBox::ActionRole);
        m_open->show();
    }
    m_buttons->setStandardButtons(QDialogButtonBox::Close);
    m_buttons->button(QDialogButtonBox::Close)->setDefault(true);
    m_buttons->button(QDialogButtonBox::Close)->setFocus();
}
