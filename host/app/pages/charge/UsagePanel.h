#pragma once

#include <QDate>
#include <QGroupBox>
#include <QPointer>

class ActiveModem;
class QCheckBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class UsageAllowance;
class UsageChart;
class UsageExport;
class UsageRecorder;
class UsageStore;

// The data used as the store has recorded it, for the backend in use (the simulation's traffic
// is counted apart): today, the current billing period and a chosen range in the locale's
// units, a bar per day for the last 30 days, the allowance and its settings, and the export of
// every record as CSV.
class UsagePanel : public QGroupBox {
    Q_OBJECT

public:
    // Without a store (the database could not be opened) the panel says why instead.
    UsagePanel(ActiveModem* dialup, UsageStore* store, UsageAllowance* allowance,
        UsageRecorder* recorder, const QString& storeProblem, QWidget* parent = nullptr);

    // Reads the totals again; today is the last day shown.
    void refresh();
    void setToday(const QDate& today);
    // Starts writing every record to fileName, on a thread of its own; false with the reason
    // in the panel when it cannot begin. exportFinished() follows, the outcome in the panel.
    bool exportTo(const QString& fileName);

signals:
    void exportFinished(bool written);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void applySettings();
    void chooseExportFile();
    void showExported(const QString& fileName, const QString& error);
    QString backend() const;

    QPointer<ActiveModem> m_dialup;
    UsageStore* m_store;
    UsageAllowance* m_allowance;
    QString m_storeProblem;
    QDate m_today;

    QLabel* m_todayCaption;
    QLabel* m_todayValue;
    QLabel* m_periodCaption;
    QLabel* m_periodValue;
    QLabel* m_rangeCaption;
    QDateEdit* m_from;
    QDateEdit* m_to;
    QLabel* m_rangeValue;
    QLabel* m_chartCaption;
    UsageChart* m_chart;
    QLabel* m_allowanceCaption;
    QDoubleSpinBox* m_allowanceEdit;
    QLabel* m_startDayCaption;
    QSpinBox* m_startDay;
    QCheckBox* m_disconnect;
    QLabel* m_status;
    QPushButton* m_exportButton;
    UsageExport* m_export;
    QLabel* m_note;
};
