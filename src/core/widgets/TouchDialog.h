#pragma once
// The skeleton of the till's small entry dialogs: the caption as a heading, a field area, a
// Cancel/OK row under it, the on-screen keyboard at the bottom for touch tills, Enter moving the
// focus to the next field, and a timer that keeps the dialog in front of the full-screen sales
// form. A dialog names the parts it has and puts its own fields into fieldArea().

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class TTouchKeyboard;

struct TouchDialogParts {
    QString caption;  // window title
    QString ok;  // OK button (right): accepts; no button row when empty
    QString cancel;  // Cancel button (left): rejects
    bool keyboard = false;  // on-screen keyboard under the buttons
    bool enterMovesFocus = false;
    bool keepInFront = false;  // raised and activated every second while open
    // The caption (and every later window title) shown over the fields: a till without a window
    // manager draws no title bar, and the caption is what tells "Tutar Değiştirme" from
    // "Miktar Değiştirme". Off for a dialog whose own text says what it asks.
    bool heading = true;
};

class TouchDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* okButton() const { return m_ok; }  // nullptr without a button row
    QPushButton* cancelButton() const { return m_cancel; }
    TTouchKeyboard* keyboard() const { return m_keyboard; }  // nullptr without one
    QTimer* raiseTimer() const { return m_raiseTimer; }  // nullptr unless kept in front

protected:
    explicit TouchDialog(const TouchDialogParts& Parts, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Where the dialog lays out its own fields, above the button row.
    QVBoxLayout* fieldArea() const { return m_fields; }
    // The field that takes the focus whenever the dialog shows; with SelectAll its text is
    // selected, so that typing replaces the start value.
    void setFirstField(QWidget* Field, bool SelectAll = false);

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void addButtonRow(const TouchDialogParts& Parts, QVBoxLayout* Column);
    void keepInFront();

    QLabel* m_heading = nullptr;
    QVBoxLayout* m_fields = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    TTouchKeyboard* m_keyboard = nullptr;
    QTimer* m_raiseTimer = nullptr;
    QWidget* m_firstField = nullptr;
    bool m_selectAll = false;
};
