#pragma once
// A part of a report window that is made with the window but joins it only when the cashier first
// opens it. When a window is shown, Qt works out the style sheet's look of every widget in it,
// hidden ones too, and a report's window is made anew at every open for parts that most opens
// never show (the column chooser, the open-account page). Until it joins, the part is a window of
// its own that is never shown, owned here; its controls work as they do in the window. They take
// the focus where they would have, had they been made in the window: after the widget that took
// it last when the part was made.

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class TSonradanKatilan {
public:
    // Where a part's controls take the focus: after the widget of its window that took it last
    // when the place was kept. A window keeps the place as it is built for a part that it makes
    // only when the part is first asked for.
    class TYer {
    public:
        TYer() = default;
        explicit TYer(QWidget* Window)
            : fOnceki(SonOdak(Window))
        {
        }

    private:
        friend class TSonradanKatilan;
        QPointer<QWidget> fOnceki;
    };

    // Window: the window the part belongs to, with the widgets made before the part.
    TSonradanKatilan(QWidget* Parca, QWidget* Window)
        : TSonradanKatilan(Parca, TYer(Window))
    {
    }
    TSonradanKatilan(QWidget* Parca, const TYer& Yer)
        : fParca(Parca)
        , fYalniz(Parca)
        , fOnceki(Yer.fOnceki)
    {
    }

    QWidget* Parca() const { return fParca; }
    // Makes the part a child of the parent, the first time; false when it had joined already.
    bool Katil(QWidget* Parent)
    {
        if (!fYalniz)
            return false;
        fYalniz.release()->setParent(Parent);
        if (fOnceki)
            SiradaYerineKoy();
        return true;
    }

private:
    // The last widget of the window that takes the focus; none when no widget does.
    static QWidget* SonOdak(QWidget* Window)
    {
        for (QWidget* w = Window->previousInFocusChain(); w != Window; w = w->previousInFocusChain()) {
            if (w->focusPolicy() != Qt::NoFocus)
                return w;
        }
        return nullptr;
    }

    // Joining put the part's widgets at the end of the window's focus order, in their own order;
    // those that take the focus go back after the widget they followed, one after the other.
    void SiradaYerineKoy()
    {
        QList<QWidget*> sira;
        for (QWidget* w = fParca; w == fParca || fParca->isAncestorOf(w); w = w->nextInFocusChain()) {
            if (w->focusPolicy() != Qt::NoFocus)
                sira << w;
        }
        QWidget* onceki = fOnceki;
        for (QWidget* w : sira) {
            QWidget::setTabOrder(onceki, w);
            onceki = w;
        }
    }

    QWidget* fParca;
    std::unique_ptr<QWidget> fYalniz;  // the part until it joins its window
    QPointer<QWidget> fOnceki;  // the widget the part's controls follow in the focus order
};
