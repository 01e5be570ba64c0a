#include "ModuleButton.h"

#include <plugin/PanelNames.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

ModuleButton::ModuleButton()
    : QPushButton(nullptr)
    , m_pSpacerItem(nullptr)
    , m_pLabel(nullptr)
    , m_pLayout(nullptr)
    , m_strTextId(QLatin1String(""))
{
    m_pSpacerItem = new QSpacerItem(35, 10, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pLabel = new QLabel(nullptr, Qt::WindowFlags());
    m_pLayout = new QHBoxLayout(nullptr);

    m_pLabel->setObjectName(QLatin1String(PanelObjectName::ModuleButtonLabel));
    m_pLabel->setContentsMargins(0, 0, 0, 0);
    m_pLabel->setAlignment(Qt::AlignCenter);

    m_pLayout->addSpacerItem(m_pSpacerItem);
    m_pLayout->addWidget(m_pLabel, 2, Qt::Alignment());
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_pLayout);

    setFocusPolicy(Qt::NoFocus);
    // The caption is part of the button's face: the pointer over it is over the button, so the
    // button shows its hover state and takes the press wherever it lands.
    m_pLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ModuleButton::~ModuleButton() = default;

QString ModuleButton::labelText() const
{
    if (!m_pLabel)
        return QLatin1String("");
    return m_pLabel->text();
}

void ModuleButton::setLabelText(const QString& text, const QString& textId)
{
    if (m_pLabel)
        m_pLabel->setText(text);
    // The button's own text stays empty, so assistive technology reads the caption from here.
    setAccessibleName(text);
    if (!textId.isEmpty())
        m_strTextId = textId;
}

QString ModuleButton::textId() const
{
    return m_strTextId;
}
