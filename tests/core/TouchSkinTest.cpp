// The application skin: coloured buttons by role, looks that follow a changed role or state, and
// forms that carry no style sheets of their own.

#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untDataLink.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untFiyatDegisiklik.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untQuestion.h"
#include "core/dialogs/untSettings.h"
#include "core/dialogs/untYetkiliPassword.h"
#include "core/widgets/untTouchStyle.h"

#include "fixtures/AppFolderFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The colour of the button's face, left of its caption.
QColor faceOf(QPushButton& button)
{
    const QImage image = button.grab().toImage();
    return image.pixelColor(8, image.height() / 2);
}

// Within the rounding of the painter's colour conversions.
bool nearColour(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
        && std::abs(a.blue() - b.blue()) <= 2;
}

TEST(TouchSkin, IsTheApplicationsStyleSheet) { EXPECT_TRUE(qApp->styleSheet().contains("QPushButton")); }

struct RoleCase {
    TouchRole role;
    QColor face;
};

TEST(TouchSkin, EachRoleHasItsFace)
{
    const RoleCase cases[] = {
        {TouchRole::Ok, QColor(0x2e, 0x7d, 0x32)},
        {TouchRole::Cancel, QColor(0xc6, 0x28, 0x28)},
        {TouchRole::Neutral, QColor(0x37, 0x47, 0x4f)},
        {TouchRole::Warning, QColor(0xef, 0x6c, 0x00)},
    };
    for (const RoleCase& c : cases) {
        std::unique_ptr<QPushButton> button(NewTouchButton("TAMAM", c.role, nullptr));
        button->resize(200, 60);
        EXPECT_EQ(faceOf(*button), c.face) << int(c.role);
        EXPECT_FALSE(button->autoDefault());
    }
}

TEST(TouchSkin, ChangedRoleOrStateShowsAtOnce)
{
    std::unique_ptr<QPushButton> button(NewTouchButton("KAYIT", TouchRole::Ok, nullptr));
    button->resize(200, 60);
    button->show();
    EXPECT_EQ(faceOf(*button), QColor(0x2e, 0x7d, 0x32));
    SetTouchRole(button.get(), TouchRole::Cancel);
    EXPECT_EQ(faceOf(*button), QColor(0xc6, 0x28, 0x28));
    SetTouchState(button.get(), "failed");
    EXPECT_EQ(button->property("state").toString(), "failed");
    SetTouchState(button.get(), "");
    EXPECT_EQ(faceOf(*button), QColor(0xc6, 0x28, 0x28));
}

// Every kind of field a form can hold is as tall as a finger needs, whatever its class.
TEST(TouchSkin, EveryFieldIsFingerHigh)
{
    const std::function<std::unique_ptr<QWidget>()> fields[] = {
        [] { return std::make_unique<QLineEdit>(); },     [] { return std::make_unique<QSpinBox>(); },
        [] { return std::make_unique<QDateEdit>(); },     [] { return std::make_unique<QTimeEdit>(); },
        [] { return std::make_unique<QDateTimeEdit>(); }, [] { return std::make_unique<QComboBox>(); },
    };
    for (const auto& make : fields) {
        const std::unique_ptr<QWidget> field = make();
        field->ensurePolished();
        EXPECT_GE(field->sizeHint().height(), 48) << field->metaObject()->className();
    }
}

// A date field's calendar is used with a finger: its days are as large as the field's type.
TEST(TouchSkin, ACalendarsDaysAreFingerSized)
{
    QCalendarWidget calendar;
    calendar.ensurePolished();
    const QAbstractItemView* days = calendar.findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    EXPECT_GE(days->font().pixelSize(), 20);
    EXPECT_GE(calendar.sizeHint().height(), 200);
}

// A list's pop-up is used with a finger: rows as tall as a field, and the entry the list holds
// now marked so it can be read.
TEST(TouchSkin, AListsPopUpHasFingerRowsAndShowsItsCurrentEntry)
{
    QComboBox list;
    list.addItems({"Yazıcıya Gönderilmesin", "KASA", "MUTFAK"});
    list.setCurrentIndex(1);
    list.resize(300, 56);
    list.show();
    list.showPopup();
    QAbstractItemView* view = list.view();
    ASSERT_TRUE(view->isVisible());
    const QImage rows = view->viewport()->grab().toImage();
    for (int row = 0; row < list.count(); ++row) {
        const QRect item = view->visualRect(list.model()->index(row, 0));
        EXPECT_GE(item.height(), 40) << "row " << row;
        const QColor background = rows.pixelColor(item.left() + 2, item.center().y());
        const QColor expected = row == list.currentIndex() ? QColor(0x15, 0x65, 0xc0) : QColor(Qt::white);
        EXPECT_TRUE(nearColour(background, expected)) << "row " << row << ": " << background.name().toStdString()
                                                      << " instead of " << expected.name().toStdString();
    }
    list.hidePopup();
}

TEST(TouchSkin, AListsPopUpIsAsWideAsItsLongestEntry)
{
    QComboBox list;
    list.addItems({"YOK", "INGENICO iWE280", "HUGIN VX675"});
    list.setFixedWidth(120);
    list.show();
    QTest::mouseClick(&list, Qt::LeftButton);
    QAbstractItemView* view = list.view();
    ASSERT_TRUE(view->isVisible());
    EXPECT_GE(view->viewport()->width(), view->fontMetrics().horizontalAdvance("INGENICO iWE280"))
        << "the entry is cut";
    list.hidePopup();
}

// Every look comes from the skin: a form that sets a sheet of its own escapes it.
class FormsWithoutOwnSheets : public DbTest { };

TEST_F(FormsWithoutOwnSheets, NoWidgetOfTheCoreDialogsHasAStyleSheet)
{
    const std::function<std::unique_ptr<QWidget>()> forms[] = {
        [] { return std::make_unique<TfrmAciklama>("not"); },
        [] { return std::make_unique<TfrmFiyatDegisiklik>(); },
        [] { return std::make_unique<TfrmError>(); },
        [] { return std::make_unique<TfrmMessage>("mesaj", mtError, true); },
        [] { return std::make_unique<TfrmQuestion>("Yazdırma", "?", "Evet", "Hayır"); },
        [] { return std::make_unique<TfrmSettings>(); },
        [] { return std::make_unique<TfrmDataLink>(QString()); },
        [] { return std::make_unique<TfrmYetkiliPassword>("INDIRIM"); },
        [] { return std::make_unique<TfrmKasiyerPassword>(); },
    };
    for (const auto& make : forms) {
        const std::unique_ptr<QWidget> form = make();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_TRUE(form->styleSheet().isEmpty()) << form->metaObject()->className();
        for (const QWidget* child : form->findChildren<QWidget*>())
            EXPECT_TRUE(child->styleSheet().isEmpty())
                << form->metaObject()->className() << " " << child->objectName().toStdString();
    }
}

// Before its sales screen the till parses only the first part of the sheet: every window it can
// show then must look as the whole sheet draws it.
class StartUpSkin : public DbTest {
protected:
    void TearDown() override
    {
        LoadTouchSkin();
        DbTest::TearDown();
    }

    static QImage drawn(const std::function<std::unique_ptr<QWidget>()>& make)
    {
        const std::unique_ptr<QWidget> window = make();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->setFixedSize(1024, 768);
        window->show();
        const QImage image = window->grab().toImage();
        window->hide();
        return image;
    }
};

TEST_F(StartUpSkin, DrawsTheWindowsBeforeTheSalesScreenAsTheWholeSheetDoes)
{
    const std::function<std::unique_ptr<QWidget>()> windows[] = {
        [] { return std::make_unique<TfrmKasiyerPassword>(); },
        [] { return std::make_unique<TfrmMessage>("Kullanıcı Kodu Hatalı", mtWarning, true); },
        [] { return std::make_unique<TfrmQuestion>("Çıkış", "Programdan çıkılsın mı?", "Evet", "Hayır"); },
        [] { return std::make_unique<TfrmError>(); },
        [] {
            return std::make_unique<QMessageBox>(QMessageBox::Information, "Kelvora",
                                                 "Bu Yazılım Sistemde Açık Durumda.!", QMessageBox::Ok);
        },
    };
    ASSERT_TRUE(LoadTouchSkin(TouchSkin::Whole));
    const QString whole = qApp->styleSheet();
    // What the process drew before can set a large caption's first drawing a trace apart from
    // the drawings that follow it, at the edges of its letters: each window is drawn once first.
    for (const auto& make : windows)
        drawn(make);
    std::vector<QImage> byWholeSheet;
    for (const auto& make : windows)
        byWholeSheet.push_back(drawn(make));

    ASSERT_TRUE(LoadTouchSkin(TouchSkin::StartUp));
    EXPECT_LT(qApp->styleSheet().size(), whole.size() / 3) << "the start-up part is most of the sheet";
    for (size_t i = 0; i < std::size(windows); ++i) {
        const QImage image = drawn(windows[i]);
        EXPECT_TRUE(image == byWholeSheet[i]) << "window " << i << " looks different before the sales screen";
    }
}

}  // namespace
