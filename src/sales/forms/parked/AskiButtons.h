#pragma once
// The ten hold-slot keys of the sales screen (AskiButtons.ui), "A01" to "A10" (`btnAski1` to
// `btnAski10`, the property "Tag" holding the slot), each showing a picture of the image list `imgAski`: 0 the
// current slot, 1 no receipt kept, 2 a receipt kept on this till, 3 a receipt in the shared
// folder.

#include <QFrame>
#include <QIcon>

#include <array>
#include <memory>

class QPushButton;

namespace Ui {
class AskiButtons;
}

class AskiButtons : public QFrame {
    Q_OBJECT
public:
    static constexpr int SlotCount = 10;

    explicit AskiButtons(QWidget* parent = nullptr);
    ~AskiButtons() override;

    // The key of a slot, 1 to 10.
    QPushButton* Button(int Slot) const;
    void SetPicture(int Slot, int Picture);
    // The picture a slot's key shows now (the property "picture").
    int Picture(int Slot) const;

signals:
    void slotClicked(int Slot);

private:
    std::unique_ptr<Ui::AskiButtons> ui;
    std::array<QPushButton*, SlotCount> m_buttons {};
    std::array<QIcon, 4> m_imgAski;
};
