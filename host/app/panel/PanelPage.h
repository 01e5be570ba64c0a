#pragma once

#include <QWidget>

// The page of the main view that the panel plugin is placed into. It reports its size changes
// so that the host can fit the panel to them.
class PanelPage : public QWidget {
    Q_OBJECT

public:
    explicit PanelPage(QWidget* parent = nullptr);

signals:
    void resized(const QRect& rect);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
