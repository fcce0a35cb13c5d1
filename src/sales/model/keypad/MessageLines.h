#pragma once
// The sales screen's two message lines (the same two lines the pole display shows the
// customer) and the pair they showed before the last change. Each line always holds exactly
// 20 characters: a longer text is cut, never wrapped, a shorter one is padded with blanks.
// Only one earlier pair is kept, so showing the earlier pair twice shows the same pair twice.

#include <QString>

class TMessageLines {
public:
    static constexpr int Width = 20;

    // The first 20 characters of the text, padded on the right with blanks to 20.
    static QString Fit(const QString& Text);

    // The current pair becomes the earlier pair; the lines show the two texts fitted.
    void Show(const QString& Mesaj1, const QString& Mesaj2);
    // The lines show the earlier pair again, which stays the earlier pair.
    void ShowLast();

    const QString& Line1() const { return fLine1; }
    const QString& Line2() const { return fLine2; }

private:
    // As designed, the lines start empty.
    QString fLine1;
    QString fLine2;
    QString fLast1;
    QString fLast2;
};
