#include "core/widgets/untImageList.h"

#include "core/data/untIniSettings.h"
#include "platform/AppDir.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>

#include <stdexcept>

namespace {

constexpr int PlaceholderCount = 36;

QPixmap stretched(const QImage& image, QSize size)
{
    return QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

void TImageList::SetSize(int Width, int Height)
{
    fSize = QSize(Width, Height);
    fImages.clear();
}

void TImageList::Add(const QPixmap& Image)
{
    fImages.append(Image.size() == fSize ? Image
                                         : Image.scaled(fSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool TImageList::Replace(int Index, const QPixmap& Image)
{
    if (Index < 0 || Index >= fImages.size())
        return false;
    fImages[Index]
        = Image.size() == fSize ? Image : Image.scaled(fSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return true;
}

QString AddQarvoIconToImageList(TImageList& ImageList)
{
    const QString file = AppFile(QStringLiteral("Zentoria.ico"));
    if (!QFileInfo::exists(file))
        return AppDir() + QStringLiteral("/Zentoria.ico Dosyası Bulunamadı.!");
    QImageReader reader(file);
    const QImage icon = reader.read();
    if (icon.isNull()) {
        AppendProgramLog(QStringLiteral("AddQarvoIconToImageList hata: QImageReader - ") + reader.errorString());
        return QString();
    }
    const QPixmap placeholder = stretched(icon, ImageList.Size());
    for (int i = 0; i < PlaceholderCount; ++i)
        ImageList.Add(placeholder);
    return QString();
}

void SetButtonGlyphFromFile(QAbstractButton* Button, TImageList& ImageList, const QString& FileName)
{
    const QImage picture = QImageReader(FileName).read();
    const int slot = Button->property("HelpContext").toInt();
    if (picture.isNull() || !ImageList.Replace(slot, stretched(picture, ImageList.Size())))
        return;
    Button->setIcon(QIcon(ImageList.Image(slot)));
    Button->setIconSize(ImageList.Size());
}
