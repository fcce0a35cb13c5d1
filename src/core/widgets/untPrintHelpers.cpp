#include "core/widgets/untPrintHelpers.h"

#include "core/data/untIniSettings.h"
#include "core/widgets/PrinterList.h"
#include "core/widgets/ReportPrinter.h"
#include "platform/AppDir.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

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
    const QImage picture(PictureFile);
    if (picture.isNull())
        throw std::runtime_error(("the picture cannot be read: " + PictureFile).toStdString());
    // The page of the report template when it is one of ours; a receipt roll otherwise.
    const ReportResult<ReportTemplate> layout = ReportTemplate::load(ReportFile);
    const ReportPage page = layout.ok() ? layout.value().page : ReportPage();
    const double width = page.width - page.margins.left() - page.margins.right();
    const double height = width * picture.height() / picture.width();
    PreparedReport report;
    report.name = QFileInfo(PictureFile).fileName();
    report.pages.push_back(
        {QSizeF(page.width, page.margins.top() + height + page.margins.bottom()),
         {PreparedImage {QRectF(page.margins.left(), page.margins.top(), width, height), picture, Qt::AlignCenter}}});
    const QStringList printers = InstalledPrinters();
    const int index = GetPrinterIndex(QStringLiteral("Default"), printers);
    const ReportStatus printed = PrintReport(report, index > 0 ? printers.at(index - 1) : QString());
    if (!printed.ok)
        throw std::runtime_error(printed.message.toStdString());
}
