#include "core/widgets/untPrintHelpers.h"

#include "core/data/untIniSettings.h"
#include "core/widgets/PrinterList.h"
#include "platform/AppDir.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>

#include <stdexcept>

namespace {

QString printerSettingOf(const QString& kind)
{
    if (kind == QLatin1String("Fatura"))
        return QStringLiteral("FATURAPRINTERNAME");
    if (kind == QLatin1String("Iade"))
        return QStringLiteral("IADEPRINTERNAME");
    if (kind == QLatin1String("Irsaliye"))
        return QStringLiteral("IRSALIYEPRINTERNAME");
    return QStringLiteral("DEFAULTPRINTERNAME");
}

QImage decodePng(const QString& base64)
{
    const auto decoded
        = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::runtime_error("the picture text is not Base64");
    QBuffer buffer;
    buffer.setData(*decoded);
    QImageReader reader(&buffer, "png");
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(("the picture is not a PNG picture: " + reader.errorString()).toStdString());
    return image;
}

void choosePrinter(QPrinter& printer)
{
    const QStringList printers = InstalledPrinters();
    const int index = GetPrinterIndex(QStringLiteral("Default"), printers);
    if (index > 0)
        printer.setPrinterName(printers.at(index - 1));
}

}  // namespace

QStringList InstalledPrinters() { return AllPrinterNames(); }

int GetPrinterIndex(const QString& Kind, const QStringList& Printers)
{
    const QString name = ReadIniValue("SETTINGS", printerSettingOf(Kind));
    if (name.isEmpty())
        return 0;
    for (int i = 0; i < Printers.size(); ++i) {
        if (Printers[i].compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

void SaveBase64PngAndPrint(const QString& Base64, const QString& FileName)
{
    const QImage picture = decodePng(Base64);
    if (!picture.save(FileName, "PNG"))
        throw std::runtime_error(("the picture could not be saved as " + FileName).toStdString());
    const QString report = AppFile(QStringLiteral("Print\\RAPORPNG.FR3"));
    if (QFileInfo::exists(report) && ReadIniValue("SETTINGS", "YAZARKASAXZPRINT").trimmed().toInt() == 0)
        PrintPngReport(report, FileName);
}

void PrintPngReport(const QString& ReportFile, const QString& PictureFile)
{
    Q_UNUSED(ReportFile);
    const QImage picture(PictureFile);
    if (picture.isNull())
        throw std::runtime_error(("the picture cannot be read: " + PictureFile).toStdString());
    QPrinter printer(QPrinter::HighResolution);
    choosePrinter(printer);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        throw std::runtime_error("Yazıcı Bulunamadı.!");
    const QRect page = painter.viewport();
    const QSize size = picture.size().scaled(page.width(), page.height(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    painter.end();
}
