#include "DemoPictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

constexpr int Size = 96;

void Cup(QPainter& p)
{
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.setPen(QPen(QColor(0x6d, 0x4c, 0x41), 4));
    p.drawRoundedRect(QRect(20, 34, 46, 42), 8, 8);
    p.drawArc(QRect(58, 42, 22, 22), -90 * 16, 180 * 16);
    p.setBrush(QColor(0x8d, 0x4c, 0x21));
    p.drawEllipse(QRect(24, 34, 38, 10));
    p.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 3));
    for (int x : {30, 42, 54})
        p.drawLine(x, 26, x + 4, 12);
}

void Glass(QPainter& p)
{
    p.setPen(QPen(QColor(0x01, 0x57, 0x9b), 4));
    p.setBrush(QColor(0xb3, 0xe5, 0xfc));
    QPainterPath glass;
    glass.moveTo(26, 14);
    glass.lineTo(70, 14);
    glass.lineTo(64, 84);
    glass.lineTo(32, 84);
    glass.closeSubpath();
    p.drawPath(glass);
    p.setBrush(QColor(0xff, 0xa0, 0x00));
    p.drawRect(QRect(30, 44, 36, 38));
    p.setPen(QPen(QColor(0xe5, 0x39, 0x35), 4));
    p.drawLine(56, 6, 48, 60);
}

void Plate(QPainter& p, const QColor& Food)
{
    p.setPen(QPen(QColor(0x90, 0xa4, 0xae), 3));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(8, 22, 80, 56));
    p.setBrush(Food);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(26, 34, 30, 22));
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawEllipse(QRect(50, 40, 18, 14));
}

void Breakfast(QPainter& p)
{
    Plate(p, QColor(0xff, 0xeb, 0x3b));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(22, 30, 30, 24));
    p.setBrush(QColor(0xff, 0xb3, 0x00));
    p.drawEllipse(QRect(31, 36, 12, 12));
}

void Bowl(QPainter& p)
{
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 4));
    p.setBrush(QColor(0xff, 0x8f, 0x00));
    p.drawChord(QRect(12, 20, 72, 60), 180 * 16, 180 * 16);
    p.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 3));
    for (int x : {34, 48, 62})
        p.drawLine(x, 40, x + 2, 24);
}

void Skewer(QPainter& p)
{
    p.setPen(QPen(QColor(0x75, 0x75, 0x75), 4));
    p.drawLine(10, 80, 86, 16);
    p.setPen(Qt::NoPen);
    const QColor pieces[] = {QColor(0x79, 0x55, 0x48), QColor(0xe5, 0x39, 0x35), QColor(0x79, 0x55, 0x48),
                             QColor(0x43, 0xa0, 0x47), QColor(0x79, 0x55, 0x48)};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(pieces[i]);
        p.drawEllipse(QPoint(24 + i * 13, 68 - i * 11), 9, 9);
    }
}

void Dessert(QPainter& p)
{
    p.setPen(QPen(QColor(0x6d, 0x4c, 0x41), 3));
    p.setBrush(QColor(0xff, 0xcc, 0x80));
    QPainterPath slice;
    slice.moveTo(14, 70);
    slice.lineTo(82, 70);
    slice.lineTo(66, 30);
    slice.closeSubpath();
    p.drawPath(slice);
    p.setBrush(QColor(0x7c, 0xb3, 0x42));
    p.drawRect(QRect(14, 70, 68, 10));
    p.setBrush(QColor(0xd8, 0x1b, 0x60));
    p.drawEllipse(QRect(58, 18, 14, 14));
}

}  // namespace

bool WriteDemoPictures(const QString& Folder)
{
    if (!QDir().mkpath(Folder))
        return false;
    const struct {
        const char* file;
        std::function<void(QPainter&)> draw;
    } pictures[] = {
        {"sicak.png", Cup},          {"soguk.png", Glass},
        {"kahvalti.png", Breakfast}, {"corba.png", Bowl},
        {"kebap.png", Skewer},       {"yemek.png", [](QPainter& p) { Plate(p, QColor(0xbf, 0x36, 0x0c)); }},
        {"tatli.png", Dessert},
    };
    for (const auto& picture : pictures) {
        QImage image(Size, Size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.draw(painter);
        painter.end();
        if (!image.save(QDir(Folder).filePath(QString::fromLatin1(picture.file)), "PNG"))
            return false;
    }
    return true;
}
