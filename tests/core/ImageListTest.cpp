/*
 * Tests the program's image list helpers, each with a fresh application folder and a list of 60×40
 * slots. AddQarvoIconToImageList reads the icon file from that folder. It fills the list with 36
 * copies of the icon at the list's size. It returns a warning text when the file is missing and
 * logs a file it cannot read. SetButtonGlyphFromFile then replaces the slot named by the button's
 * HelpContext property and puts that picture on the button.
 */
#include "core/widgets/untImageList.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/UiHelpers.h"
#include "platform/AppDir.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE inside a void helper returns only from the helper, so a failed save is reported but
// the calling test goes on.
void writePicture(const QString& file, const char* format, QColor colour)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(file, format));
}

// Sampling one middle pixel is enough because every picture is filled with one colour; for a 60×40
// slot it reads pixel (30, 20).
QColor centreColour(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return QColor(image.pixel(image.width() / 2, image.height() / 2));
}

class ImageList : public ::testing::Test {
protected:
    TestAppFolder app;
    TImageList list {60, 40};
};

TEST_F(ImageList, ProgramIconFillsThirtySixPlaceholdersOfTheListsSize)
{
    writePicture(app.file("Zentoria.ico"), "ico", QColor(200, 0, 0));
    // An empty return means no warning; a non-empty one is the text a caller would show.
    EXPECT_EQ(AddQarvoIconToImageList(list), "");
    ASSERT_EQ(list.Count(), 36);
    EXPECT_EQ(list.Image(35).size(), QSize(60, 40));
    EXPECT_EQ(centreColour(list.Image(0)), QColor(200, 0, 0));
}

// The widget opens no window: the warning goes back to the screen that filled the list.
TEST_F(ImageList, MissingIconGivesTheWarningAndAddsNothing)
{
    // Any dialog that opened would be answered and counted, so a count of zero shows the helper
    // only returns the warning.
    ModalAnswerer answer("Tamam");
    EXPECT_EQ(AddQarvoIconToImageList(list), AppDir() + "/Zentoria.ico Dosyası Bulunamadı.!");
    EXPECT_EQ(answer.answered(), 0);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ImageList, UnreadableIconIsLogged)
{
    // The file exists but holds no image: nothing is returned and nothing is added, but the
    // failure is written to the program log.
    app.writeFile("Zentoria.ico", "not an icon");
    EXPECT_EQ(AddQarvoIconToImageList(list), "");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(QString::fromUtf8(app.readFile("Zentoria_log.txt")).contains("AddQarvoIconToImageList hata: "));
}

TEST_F(ImageList, ButtonPictureGoesIntoItsSlotAndOntoTheButton)
{
    writePicture(app.file("Zentoria.ico"), "ico", QColor(200, 0, 0));
    ASSERT_EQ(AddQarvoIconToImageList(list), "");
    writePicture(app.file("ayran.png"), "png", QColor(0, 0, 220));
    QPushButton button;
    // HelpContext 5 chooses the slot: slot 5 takes the new picture while slot 4 keeps the icon's
    // colour.
    button.setProperty("HelpContext", 5);

    SetButtonGlyphFromFile(&button, list, app.file("ayran.png"));
    EXPECT_EQ(list.Count(), 36);
    EXPECT_EQ(centreColour(list.Image(5)), QColor(0, 0, 220));
    EXPECT_EQ(centreColour(list.Image(4)), QColor(200, 0, 0));
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(button.iconSize(), QSize(60, 40));

    // A file that cannot be loaded leaves the slot unchanged and throws nothing.
    SetButtonGlyphFromFile(&button, list, app.file("missing.png"));
    EXPECT_EQ(centreColour(list.Image(5)), QColor(0, 0, 220));
}

}  // namespace
