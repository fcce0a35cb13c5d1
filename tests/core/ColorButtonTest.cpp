#include "core/widgets/ColorButton.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

class CountingButton : public TColorButton {
public:
    using TColorButton::TColorButton;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        TColorButton::paintEvent(event);
    }
};

const QColor Face(0, 160, 0);
const QColor CaptionColour(255, 255, 0);  // a colour the frame never uses

// Renders the button as it is now.
QImage render(TColorButton& button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    button.render(&image);
    return image;
}

// Top-left corner of the caption's pixels.
std::optional<QPoint> captionOrigin(const QImage& image)
{
    std::optional<QPoint> origin;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)) != CaptionColour)
                continue;
            if (!origin || y < origin->y() || (y == origin->y() && x < origin->x()))
                origin = QPoint(x, y);
        }
    }
    return origin;
}

class ColorButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        button.resize(160, 60);
        button.SetBackColor(Face);
        QPalette colours = button.palette();
        colours.setColor(QPalette::Dark, QColor(10, 20, 30));
        button.setPalette(colours);
        // The skin colours button captions; a form that wants another colour says so by a rule.
        button.setStyleSheet(QStringLiteral("TColorButton { color: %1; }").arg(CaptionColour.name()));
        QFont bold = button.font();
        bold.setBold(true);
        bold.setPixelSize(20);
        button.setFont(bold);
    }
    CountingButton button {"TAMAM"};
};

TEST_F(ColorButtonTest, FaceIsFilledWithTheBackColour)
{
    const QImage image = render(button);
    EXPECT_EQ(QColor(image.pixel(10, 30)), Face);
    EXPECT_EQ(QColor(image.pixel(150, 10)), Face);
}

TEST_F(ColorButtonTest, SameColourAgainDoesNotRepaint)
{
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QApplication::processEvents();
    const int before = button.paints;
    button.SetBackColor(Face);
    QApplication::processEvents();
    EXPECT_EQ(button.paints, before);
    button.SetBackColor(Qt::red);
    QApplication::processEvents();
    EXPECT_GT(button.paints, before);
}

TEST_F(ColorButtonTest, PressedButtonHasShadowOutlineAndShiftedCaption)
{
    const std::optional<QPoint> up = captionOrigin(render(button));
    button.setDown(true);
    const QImage pressed = render(button);
    const std::optional<QPoint> down = captionOrigin(pressed);
    ASSERT_TRUE(up && down);
    EXPECT_EQ(*down - *up, QPoint(1, 1));
    EXPECT_EQ(QColor(pressed.pixel(0, 0)), QColor(10, 20, 30));
    EXPECT_EQ(QColor(pressed.pixel(80, 0)), QColor(10, 20, 30));
    EXPECT_EQ(QColor(pressed.pixel(1, 1)), button.palette().color(QPalette::Button));  // one line, not a 3-D frame
}

TEST_F(ColorButtonTest, DisabledCaptionIsEmbossedNotInTheTextColour)
{
    button.setEnabled(false);
    const QImage image = render(button);
    EXPECT_FALSE(captionOrigin(image).has_value());
    bool dark = false;
    bool light = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            dark = dark || QColor(image.pixel(x, y)) == QColor(10, 20, 30);
            light = light || QColor(image.pixel(x, y)) == button.palette().color(QPalette::Light);
        }
    }
    EXPECT_TRUE(dark);
    EXPECT_TRUE(light);
}

TEST_F(ColorButtonTest, FocusDrawsTheBlackOutline)
{
    EXPECT_NE(QColor(render(button).pixel(0, 30)), QColor(Qt::black));
    button.SetButtonStyle(true);
    EXPECT_TRUE(button.Focused());
    EXPECT_EQ(QColor(render(button).pixel(0, 30)), QColor(Qt::black));
}

}  // namespace
