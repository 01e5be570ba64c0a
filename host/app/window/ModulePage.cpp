#include "ModulePage.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

ModulePage::ModulePage(ModuleCatalog::Module module, QWidget* parent)
    : QWidget(parent)
    , m_module(module)
{
    setObjectName(ModuleCatalog::objectName(module) + QStringLiteral("Page"));
}

// The title and the description wait, like the content, until the page is first shown or asked
// for: laid out while hidden, they would cost every start their fonts and line breaks.
void ModulePage::ensureFrame()
{
    if (m_title)
        return;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("moduleTitle"));
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("moduleDescription"));

    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_description->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addWidget(m_title);
    layout->addWidget(m_description);
    layout->addStretch(1);

    retranslate();
}

void ModulePage::setContent(QWidget* content)
{
    ensureFrame();
    auto* box = static_cast<QVBoxLayout*>(layout());
    if (m_content) {
        delete m_content;
    } else {
        // The content takes the room of the description and of the stretch below it.
        m_description->hide();
        delete box->takeAt(box->count() - 1);
    }
    m_content = content;
    if (m_content) {
        box->addWidget(m_content, 1);
        return;
    }
    m_description->show();
    box->addStretch(1);
}

void ModulePage::setContentFactory(std::function<QWidget*(QWidget* parent)> factory)
{
    m_factory = std::move(factory);
}

QWidget* ModulePage::ensureContent()
{
    ensureFrame();
    // Taken first: what the factory builds may ask for the content again.
    if (auto factory = std::exchange(m_factory, nullptr))
        setContent(factory(this));
    return m_content;
}

void ModulePage::showEvent(QShowEvent* event)
{
    ensureContent();
    QWidget::showEvent(event);
}

QString ModulePage::title() const
{
    return ModuleCatalog::title(m_module);
}

void ModulePage::retranslate()
{
    if (!m_title)
        return;
    m_title->setText(ModuleCatalog::title(m_module));
    m_description->setText(ModuleCatalog::description(m_module));
}
