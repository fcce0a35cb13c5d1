// Qt's own dialogs and calendars speak Turkish on the till whatever the machine's locale.

#include "fixtures/AppFolderFixture.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/UiHelpers.h"

#include "core/dialogs/untSettings.h"
#include "core/startup/QtTranslations.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

namespace {

// The translations are loaded twice before the box is built, so a second load has to leave every
// text as one load does. Yes and No keep their mnemonic ampersands, while Ok and Cancel carry
// none.
TEST(QtTranslations, StandardButtonsAreTurkishAndLoadingTwiceChangesNothing)
{
    ASSERT_TRUE(LoadQtTranslations());
    ASSERT_TRUE(LoadQtTranslations());
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes
                         | QDialogButtonBox::No);
    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), "Tamam");
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "İptal");
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), "&Evet");
    EXPECT_EQ(box.button(QDialogButtonBox::No)->text(), "&Hayır");
}

TEST(QtTranslations, TheSettingsDialogsFolderChooserIsTurkish)
{
    ASSERT_TRUE(LoadQtTranslations());
    // The fresh app folder has no stored data path, so the dialog starts from its default, which
    // the last check expects to be unchanged.
    TestAppFolder app;
    TfrmSettings settings;
    ShowActive(&settings);
    QString title;
    bool choose = false;
    // WhileModal performs the click and then hands the modal folder chooser to the second lambda.
    // The lambda must press Cancel, or the click would never return.
    EXPECT_TRUE(WhileModal([&] { settings.btnPathData->click(); },
                           [&](QWidget* chooser) {
                               title = chooser->windowTitle();
                               // The search is for "Seç", while the failure message names the
                               // label "&Seç".
                               choose = FindButton(chooser, "Seç") != nullptr;
                               if (QAbstractButton* cancel = FindButton(chooser, "İptal"))
                                   cancel->click();
                           }));
    EXPECT_EQ(title, "Dizin Bul");
    EXPECT_TRUE(choose) << "the accept button reads \"&Seç\"";
    // Cancelling the chooser must not touch the data path field.
    EXPECT_EQ(settings.edtPathData->text(), "C:\\VEVIZIDE\\DATA") << "cancelled: the folder stays";
}

TEST(QtTranslations, ADateFieldsCalendarNamesTheMonthAndDaysInTurkish)
{
    ASSERT_TRUE(LoadQtTranslations());
    // The date falls in the twelfth month, so monthName(12) is the month the popup opens on.
    QDateTimeEdit field(QDateTime(QDate(2026, 12, 14), QTime(7, 5)));
    field.setCalendarPopup(true);
    const QCalendarWidget* calendar = field.calendarWidget();
    ASSERT_NE(calendar, nullptr);
    // The checks read the calendar's locale rather than its painted text. In QLocale, dayName(1)
    // is Monday.
    EXPECT_EQ(calendar->locale().monthName(12), "Aralık");
    EXPECT_EQ(calendar->locale().dayName(1, QLocale::ShortFormat), "Pzt");
}

}  // namespace
