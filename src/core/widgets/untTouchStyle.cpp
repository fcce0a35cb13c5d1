#include "core/widgets/untTouchStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace {

const char* roleName(TouchRole role)
{
    switch (role) {
    case TouchRole::Ok: return "ok";
    case TouchRole::Cancel: return "cancel";
    case TouchRole::Warning: return "warning";
    case TouchRole::Neutral: break;
    }
    return "neutral";
}

// Property selectors are matched when a widget is polished: a changed property needs a new one.
// A widget not polished yet (not shown since it was made) is polished with the property it then
// has; polishing it now as well made each table of a plan of 200 cost its style twice.
void restyle(QWidget* widget)
{
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// A drop-down list's pop-up is as wide as its longest entry, not only as its field: device and
// printer names were cut in the middle. Set as the list is touched, just before it opens.
class FitListPopUps : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            if (auto* list = qobject_cast<QComboBox*>(watched)) {
                QAbstractItemView* view = list->view();
                view->ensurePolished();
                view->setMinimumWidth(view->sizeHintForColumn(0) + view->verticalScrollBar()->sizeHint().width());
            }
        }
        return false;
    }
};

}  // namespace

bool LoadTouchSkin(TouchSkin Part)
{
    // The sheet lives in a static library: its resources must be registered by name.
    Q_INIT_RESOURCE(TouchSkin);
    QFile file(QStringLiteral(":/skin/zentoria.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray sheet = file.readAll();
    if (Part == TouchSkin::StartUp) {
        // The sheet marks where its start-up part ends with a comment line of its own.
        const qsizetype end = sheet.indexOf("\n/* ==== ");
        if (end >= 0)
            sheet.truncate(end + 1);
    }
    const QString text = QString::fromUtf8(sheet);
    // A sheet set again would restyle every widget on the screen for nothing.
    if (qApp->styleSheet() != text)
        qApp->setStyleSheet(text);
    const QString fitterName = QStringLiteral("fitListPopUps");
    if (!qApp->findChild<QObject*>(fitterName, Qt::FindDirectChildrenOnly)) {
        auto* fitter = new FitListPopUps(qApp);
        fitter->setObjectName(fitterName);
        qApp->installEventFilter(fitter);
    }
    return true;
}

void SetTouchRole(QWidget* Widget, TouchRole Role)
{
    Widget->setProperty("role", QString::fromLatin1(roleName(Role)));
    restyle(Widget);
}

void SetTouchState(QWidget* Widget, const char* State)
{
    Widget->setProperty("state", QString::fromLatin1(State));
    restyle(Widget);
}

QPushButton* NewTouchButton(const QString& Caption, TouchRole Role, QWidget* Parent)
{
    auto* button = new QPushButton(Caption, Parent);
    SetTouchRole(button, Role);
    button->setAutoDefault(false);
    return button;
}
