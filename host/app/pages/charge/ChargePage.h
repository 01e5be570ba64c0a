#pragma once

#include "pages/charge/ChargeCustomization.h"

#include <QPointer>
#include <QWidget>

class ActiveModem;
class PrepaidPanel;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

// The charge module: the prepaid account through the modem, the operator's pages for topping
// up and for the tariffs, and the data used. The customization file is read again each time
// the page comes into view, so that an edited file takes effect without a restart.
class ChargePage : public QWidget {
    Q_OBJECT

public:
    explicit ChargePage(ActiveModem* dialup, QWidget* parent = nullptr);

    PrepaidPanel* prepaidPanel() const { return m_prepaid; }
    // Below the operator's pages; the page takes it over.
    void setUsagePanel(QWidget* panel);
    void readCustomization();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QPointer<ActiveModem> m_dialup;
    ChargeCustomization m_customization;
    // The providers of the SIM's operator from the provider list, read once per operator.
    QString m_providersOperator;
    QVector<MobileProvider> m_providers;
    PrepaidPanel* m_prepaid;
    QGroupBox* m_pagesBox;
    QPushButton* m_topUpPageButton;
    QPushButton* m_tariffPageButton;
    QVBoxLayout* m_column;
};
