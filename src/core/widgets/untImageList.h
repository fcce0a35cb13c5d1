#pragma once
// A list of equally sized pictures addressed by index (the shortcut buttons' images), and the
// two ways the sales screen fills it: placeholder icons and a picture file per button.

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

class QAbstractButton;

class TImageList {
public:
    TImageList(int Width, int Height)
        : fSize(Width, Height)
    {
    }

    QSize Size() const { return fSize; }
    // Changing the size empties the list.
    void SetSize(int Width, int Height);
    int Count() const { return int(fImages.size()); }
    const QPixmap& Image(int Index) const { return fImages.at(Index); }
    void Add(const QPixmap& Image);
    // False when there is no image at Index.
    bool Replace(int Index, const QPixmap& Image);
    void Clear() { fImages.clear(); }

private:
    QSize fSize;
    QList<QPixmap> fImages;
};

// Appends the program icon "Zentoria.ico" from beside the executable, stretched to the list's
// size, 36 times (the placeholder of every shortcut button). A missing file adds nothing and
// gives the warning the caller shows ("<folder>/Zentoria.ico Dosyası Bulunamadı.!"); any other
// failure is written to the program log and gives "", as does success.
[[nodiscard]] QString AddQarvoIconToImageList(TImageList& ImageList);

// Loads the picture file, stretches it to the list's size, puts it in the list at the button's
// "HelpContext" number (its slot) and shows it on the button. A file that cannot be read
// leaves list and button unchanged.
void SetButtonGlyphFromFile(QAbstractButton* Button, TImageList& ImageList, const QString& FileName);
