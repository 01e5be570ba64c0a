#pragma once

#include <QPushButton>
#include <QString>

class QHBoxLayout;
class QLabel;
class QSpacerItem;

// A module entry's push button. Its caption is a centred child label right of a 35-pixel strip,
// and it remembers the string-table key of that caption so the caption can be translated again.
// No meta-object of its own: everything the host or a style sees is QPushButton's.
class ModuleButton : public QPushButton {
public:
    explicit ModuleButton();
    ~ModuleButton() override;

    QString labelText() const;
    // An empty textId keeps the stored key: only the connect button changes its key. The caption
    // is also the button's accessible name.
    void setLabelText(const QString& text, const QString& textId);
    QString textId() const;

private:
    // All three are owned through the button's layout and object tree.
    QSpacerItem* m_pSpacerItem;
    QLabel* m_pLabel;
    QHBoxLayout* m_pLayout;
    QString m_strTextId;
};
