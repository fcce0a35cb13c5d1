#include "tables/model/ArayanNumara.h"

std::optional<QString> ArananTelefon(const QString& Numara)
{
    if (Numara.size() >= 10)
        return Numara.right(10);
    if (Numara.size() == 7)
        return Numara;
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
