#pragma once
// A key whose caption wraps over as many lines as the key's width needs, for the long captions
// of the numbered menus ("8 - MERKEZDEN VERİ TRANSFERİ") on a small screen.

#include <QPushButton>

class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(const QString& Caption, QWidget* parent);
    explicit WrapButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
