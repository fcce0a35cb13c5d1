#pragma once
// Answering the modal windows a test's key press opens, in order, without the test hanging on
// one it did not expect.

#include "core/dialogs/untKasiyerPassword.h"
#include "core/lists/untlstCariDokunmatik.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

// Answers the modal windows that open, one step each in order; a window beyond the steps is
// closed and counted as unexpected, so a test never hangs on it.
class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalScript(std::deque<Step> steps)
        : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    int answered() const { return m_answered; }
    const QStringList& unexpected() const { return m_unexpected; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_current)
            return;
        m_current = modal;
        if (m_steps.empty()) {
            m_unexpected << modal->windowTitle() + " " + modal->metaObject()->className();
            modal->close();
            return;
        }
        const Step step = m_steps.front();
        m_steps.pop_front();
        ++m_answered;
        step(modal);
    }
    std::deque<Step> m_steps;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    int m_answered = 0;
    QStringList m_unexpected;
};

template <typename Dialog> Dialog* As(QWidget* modal)
{
    auto* dialog = qobject_cast<Dialog*>(modal);
    EXPECT_NE(dialog, nullptr) << modal->metaObject()->className();
    return dialog;
}

inline ModalScript::Step ChooseCustomer(const QString& CariKodu)
{
    return [CariKodu](QWidget* modal) {
        auto* list = As<TfrmlstCariDokunmatik>(modal);
        if (!list) {
            modal->close();
            return;
        }
        for (int row = 0; row < list->srcList->rowCount(); ++row) {
            if (list->srcList->field(row, "CARIKODU").asString() == CariKodu) {
                list->grdList->setCurrentIndex(list->srcList->index(row, 1));
                list->btnOk->click();
                return;
            }
        }
        ADD_FAILURE() << "no customer " << CariKodu.toStdString();
        list->btnCancel->click();
    };
}

// Answers each cashier login prompt once, while it lives: the handler gets the prompt and its
// number from 1.
class LoginPrompts {
public:
    using Answer = std::function<void(TfrmKasiyerPassword&, int)>;
    explicit LoginPrompts(Answer answer)
        : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    int shown() const { return m_shown; }

    // The cashier's password typed and sent.
    static void LogIn(TfrmKasiyerPassword& login, const char* password)
    {
        login.edtPassword->setText(QString::fromLatin1(password));
        QTest::keyClick(login.edtPassword, Qt::Key_Return);
    }

private:
    void poll()
    {
        auto* login = qobject_cast<TfrmKasiyerPassword*>(QApplication::activeModalWidget());
        if (!login || login->property("answered").toBool())
            return;
        login->setProperty("answered", true);
        m_answer(*login, ++m_shown);
    }

    Answer m_answer;
    QTimer m_timer;
    int m_shown = 0;
};
