#pragma once
// A push button whose face colour can be set: it paints a classic 3-D push button filled with
// BackColor. Used by the question box, the portion chooser, the password prompts and the
// loyalty-card forms.

#include <QColor>
#include <QPushButton>

class TColorButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
public:
    explicit TColorButton(QWidget* AOwner = nullptr);
    TColorButton(const QString& Caption, QWidget* AOwner = nullptr);

    QColor BackColor() const { return FBackColor; }
    // Repaints only when the colour changes.
    void SetBackColor(const QColor& Value);

    // Whether the button is the focused / default button; repaints when that changes.
    void SetButtonStyle(bool ADefault);
    bool Focused() const { return IsFocused; }

protected:
    void paintEvent(QPaintEvent* event) override;  // CN_DRAWITEM
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;  // enabled state and font

private:
    void paintFocusOutline(class QPainter& painter, QRect& face) const;
    void paintFrame(class QPainter& painter, QRect& face, bool pressed) const;
    void paintCaption(class QPainter& painter, const QRect& face, bool disabled) const;

    bool IsFocused = false;
    QColor FBackColor;
};
