/*
 * Puts the prepaid panel, the buttons for the operator's web pages and a usage panel into one
 * scrolled column, and keeps them supplied with the current customization. readCustomization() is
 * the hub: showing the page, a new backend, a language change and a finished read of the provider
 * list all lead to it. It rebuilds the customization from the file, adds the cached provider
 * codes, and passes the result to the panel and the buttons.
 */
#include "ChargePage.h"

#include "pages/charge/PrepaidPanel.h"
#include "process/ModemSettings.h"
#include "window/OutsideText.h"

#include <ActiveModem.h>
#include <ProviderDatabase.h>

#include <plugin/Core.h>

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

ChargePage::ChargePage(ActiveModem* dialup, QWidget* parent)
    : QWidget(parent)
    , m_dialup(dialup)
    , m_prepaid(new PrepaidPanel(dialup, this))
    , m_pagesBox(new QGroupBox(this))
    , m_topUpPageButton(new QPushButton(m_pagesBox))
    , m_tariffPageButton(new QPushButton(m_pagesBox))
{
    setObjectName(QStringLiteral("chargeContent"));
    m_pagesBox->setObjectName(QStringLiteral("operatorPagesBox"));
    m_topUpPageButton->setObjectName(QStringLiteral("topUpPageButton"));
    m_tariffPageButton->setObjectName(QStringLiteral("tariffPageButton"));

    auto* pagesRow = new QHBoxLayout(m_pagesBox);
    pagesRow->addWidget(m_topUpPageButton);
    pagesRow->addWidget(m_tariffPageButton);
    pagesRow->addStretch(1);

    // Scrolled, so that the page asks for no more room than the panel beside it in the stack.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("chargeScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The contents follow the viewport's width; the column scrolls only in height.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contents = new QWidget(scroll);
    m_column = new QVBoxLayout(contents);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->addWidget(m_prepaid);
    m_column->addWidget(m_pagesBox);
    m_column->addStretch(1);
    scroll->setWidget(contents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // The address is looked up at the click, so it is the one last read.
    connect(m_topUpPageButton, &QPushButton::clicked, this,
        [this] { CommonUtils::OpenUrl(m_customization.topUpPage); });
    connect(m_tariffPageButton, &QPushButton::clicked, this,
        [this] { CommonUtils::OpenUrl(m_customization.tariffPage); });
    if (dialup)
        connect(dialup, &ActiveModem::backendChanged, this, &ChargePage::readCustomization);

    retranslate();
}

void ChargePage::setUsagePanel(QWidget* panel)
{
    // Before the stretch, which must stay last to keep the widgets at the top: with three items
    // the panel goes in at index 2.
    m_column->insertWidget(m_column->count() - 1, panel);
}

void ChargePage::readCustomization()
{
    m_customization = ChargeCustomization::read();
    const QString operatorId = m_dialup ? m_dialup->backend()->simOperatorId() : QString();
    if (operatorId != m_providersOperator) {
        // Noted before the read starts: calls made in the meantime find the operator unchanged and
        // start no second read, and neither does the call from the callback.
        m_providersOperator = operatorId;
        m_providers.clear();
        if (ProviderDatabase::isOperatorId(operatorId)) {
            ProviderDatabase::readInBackground(ModemSettings::providerDatabase(), this,
                [this, operatorId](const ProviderDatabase& database) {
                    // The SIM may have changed while the list was being read; a late result for
                    // the old operator is dropped.
                    if (operatorId != m_providersOperator)
                        return;
                    m_providers = database.forOperator(operatorId);
                    readCustomization();
                });
        }
    }
    // Empty until the background read is done, so the first pass uses the file's codes alone.
    m_customization.addProviderCodes(m_providers);
    m_prepaid->setCustomization(m_customization);
    const QString topUpProblem = m_customization.topUpPageProblem();
    m_topUpPageButton->setEnabled(topUpProblem.isEmpty());
    m_topUpPageButton->setToolTip(OutsideText::toolTip(topUpProblem));
    const QString tariffProblem = m_customization.tariffPageProblem();
    m_tariffPageButton->setEnabled(tariffProblem.isEmpty());
    m_tariffPageButton->setToolTip(OutsideText::toolTip(tariffProblem));
}

void ChargePage::showEvent(QShowEvent* event)
{
    readCustomization();
    QWidget::showEvent(event);
}

void ChargePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ChargePage::retranslate()
{
    m_pagesBox->setTitle(tr("The operator's pages"));
    m_topUpPageButton->setText(tr("Top-up page"));
    m_tariffPageButton->setText(tr("Tariffs"));
    // The tool tips say why a button is off, in the new language.
    readCustomization();
}
