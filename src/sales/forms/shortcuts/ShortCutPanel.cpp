#include "sales/forms/shortcuts/ShortCutPanel.h"

#include "ui_ShortCutPanel.h"

#include <QEvent>
#include <QPointer>

namespace {

// Keeps a panel on the pages' geometry.
class CoverGeometry : public QObject {
public:
    CoverGeometry(QWidget& Cover, QWidget& Covered)
        : QObject(&Covered)
        , m_cover(&Cover)
    {
        m_cover->setGeometry(Covered.geometry());
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (m_cover && (Event->type() == QEvent::Resize || Event->type() == QEvent::Move))
            m_cover->setGeometry(static_cast<QWidget*>(Watched)->geometry());
        return false;
    }

private:
    QPointer<QWidget> m_cover;
};

}  // namespace

ShortCutPanel::ShortCutPanel(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ShortCutPanel>())
{
    ui->setupUi(this);
}

ShortCutPanel::~ShortCutPanel() = default;

QTabWidget& ShortCutPanel::Pages() const { return *ui->pgShortCuts; }

void ShortCutPanel::ShowPage(int Index)
{
    QTabWidget* pages = ui->pgShortCuts;
    const int count = pages->count();
    if (Index < 0 || Index >= count)
        return;
    // Qt shows a page whose tab is hidden when asked to, with no tab to leave it by.
    for (int step = 0; step < count; ++step) {
        const int page = (Index + step) % count;
        if (pages->isTabVisible(page)) {
            pages->setCurrentIndex(page);
            return;
        }
    }
}

void ShortCutPanel::Cover(QWidget& Panel)
{
    Panel.setParent(this);
    Panel.hide();
    ui->pgShortCuts->installEventFilter(new CoverGeometry(Panel, *ui->pgShortCuts));
}
