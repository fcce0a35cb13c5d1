#include "core/widgets/TouchDialog.h"

#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchKeyboard.h"
#include "core/widgets/untTouchStyle.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int KeyboardDialogWidth = 900;  // room for twelve finger-sized keys a row
constexpr int RaiseIntervalMs = 1000;

void selectAllText(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
}

}  // namespace

TouchDialog::TouchDialog(const TouchDialogParts& Parts, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setWindowTitle(Parts.caption);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    if (Parts.heading) {
        m_heading = new QLabel(Parts.caption, this);
        m_heading->setObjectName(QStringLiteral("lblBaslik"));
        m_heading->setWordWrap(true);
        m_heading->setVisible(!Parts.caption.isEmpty());
        column->addWidget(m_heading);
    }
    m_fields = new QVBoxLayout;
    m_fields->setSpacing(12);
    column->addLayout(m_fields, 1);
    if (!Parts.ok.isEmpty())
        addButtonRow(Parts, column);
    if (Parts.keyboard) {
        m_keyboard = new TTouchKeyboard(this);
        column->addWidget(m_keyboard);
        setMinimumWidth(KeyboardDialogWidth);
    }
    if (Parts.enterMovesFocus)
        TKeyPreview::EnterMovesFocus(this);
    if (Parts.keepInFront) {
        m_raiseTimer = new QTimer(this);
        m_raiseTimer->setInterval(RaiseIntervalMs);
        connect(m_raiseTimer, &QTimer::timeout, this, &TouchDialog::keepInFront);
        m_raiseTimer->start();
    }
}

void TouchDialog::addButtonRow(const TouchDialogParts& Parts, QVBoxLayout* Column)
{
    m_cancel = NewTouchButton(Parts.cancel, TouchRole::Cancel, this);
    m_ok = NewTouchButton(Parts.ok, TouchRole::Ok, this);
    // A touch leaves the focus in the field: the on-screen keys type into the focused control,
    // so after an answer the dialog refuses they go on typing into what is to be mended.
    m_cancel->setFocusPolicy(Qt::TabFocus);
    m_ok->setFocusPolicy(Qt::TabFocus);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_cancel);
    row->addWidget(m_ok);
    Column->addLayout(row);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TouchDialog::setFirstField(QWidget* Field, bool SelectAll)
{
    m_firstField = Field;
    m_selectAll = SelectAll;
}

void TouchDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_firstField)
        return;
    m_firstField->setFocus(Qt::OtherFocusReason);
    if (m_selectAll)
        selectAllText(m_firstField);
}

void TouchDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowTitleChange || !m_heading)
        return;
    m_heading->setText(windowTitle());
    m_heading->setVisible(!windowTitle().isEmpty());
}

void TouchDialog::keepInFront()
{
    // A window opened over the dialog (a pick list, a question) keeps the front and the keys.
    m_raiseTimer->stop();
    BringToFront(*this);
    m_raiseTimer->start();
}
