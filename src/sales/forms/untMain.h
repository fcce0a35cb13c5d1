#pragma once
// The sales form's window as far as the start-up needs it: it registers itself for the
// single-instance check under its captions, frees the splash on its first show and carries the
// status bar whose cashier panel the start-up fills.

#include "core/startup/untStartup.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class TMessageWindow;

class TfrmMain : public QMainWindow, public IMainForm {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    QWidget* Form() override { return this; }
    void SetStatusPanelText(int Index, const QString& Text) override;

    static constexpr int StatusPanelCount = 6;
    QLabel* sBarPanels[StatusPanelCount];

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();

    std::unique_ptr<TMessageWindow> m_window;
    bool m_firstShow = true;
};
