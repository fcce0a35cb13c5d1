#pragma once
// The banks a card payment type can be bound to ([KREDI] BKMn): the bank picker of the
// payment-type editor lists them in this order, entry 0 being "no bank".

#include <QString>

#include <vector>

struct TBanka {
    int Kod;
    QString Adi;
};

// The 58 entries of the picker, entry 0 = code -1 with an empty name.
const std::vector<TBanka>& BankaKodlari();

// `GetBkmIndex`: the entry of the bank code; 0 when the code is not in the table.
int GetBkmIndex(int Code);
