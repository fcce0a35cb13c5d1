#pragma once
// A drop-down list whose pop-up is made when it first drops down. Qt makes a list's pop-up as soon
// as the list is given a font, and the skin gives one to every list of a window when the window
// is first shown: a report's window, made anew at every open, made pop-ups that most opens never
// drop down. Until its first show the list keeps a new font to itself; the pop-up is handed the
// list's font as it first drops down, as Qt would have handed it at once.

#include <QComboBox>

class TAcilirListe : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override;

protected:
    void changeEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    bool fGosterildi = false;  // shown once: Qt works its size out anew at the first show only
    bool fAcildi = false;  // the pop-up has been handed the list's font
};
