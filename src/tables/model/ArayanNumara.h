#pragma once
// An incoming phone number as the customer look-up takes it, and the alert that announces a
// call while the cashier is busy.

#include <QString>

#include <optional>

// The number looked up for a caller, digits only (blanks, brackets, dashes and a "+" left out):
// a number of ten or more digits by its last ten, a local number of seven as it is; none for
// any other count (the call is then ignored).
std::optional<QString> ArananTelefon(const QString& Numara);

// The alert of a call (three centred, bold lines): the title "GELEN ÇAĞRI", the number and the
// customer's name ("<BİLİNMİYOR>" for an unlisted caller).
QString CagriUyariMetni(const QString& Telefon, const QString& CariAdi);
