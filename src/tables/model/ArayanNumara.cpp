#include "tables/model/ArayanNumara.h"

std::optional<QString> ArananTelefon(const QString& Numara)
{
    // A caller-ID service may write the number as people do ("+90 (532) 111 22 33"); the stored
    // numbers are compared digits only, and a new customer's card takes the number as looked up.
    QString rakamlar;
    for (const QChar c : Numara) {
        if (c >= u'0' && c <= u'9')
            rakamlar += c;
    }
    if (rakamlar.size() >= 10)
        return rakamlar.right(10);
    if (rakamlar.size() == 7)
        return rakamlar;
    return std::nullopt;
}

QString CagriUyariMetni(const QString& Telefon, const QString& CariAdi)
{
    const QString sablon
        = QStringLiteral("<p align=\"center\"><b><u><font color=\"#408080\">GELEN ÇAĞRI</font></u></b></p>"
                         "<p align=\"center\"><b><font color=\"#FF0000\">[TELEFON]</font></b></p>"
                         "<p align=\"center\"><b><font color=\"#0000FF\">[CARI]    </font></b></p>");
    return QString(sablon)
        .replace(QLatin1String("[TELEFON]"), Telefon.toHtmlEscaped())
        .replace(QLatin1String("[CARI]"), CariAdi.toHtmlEscaped());
}
