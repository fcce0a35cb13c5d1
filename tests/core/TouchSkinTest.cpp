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

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// The colour of the button's face, left of its caption.
QColor faceOf(QPushButton& button)
{
    const QImage image = button.grab().toImage();
    return image.pixelColor(8, image.height() / 2);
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

}  // namespace
