#pragma once
// What the open-bill picker gives back: the ids of the bills chosen, in the order they were
// touched, the number of them and the last one read.

#include <QString>
#include <QStringList>

struct TAdisyonSecimi {
    int AdisyonId = 0;  // the last id read (0 before any)
    QString AdisyonIds;  // the ids above 0, joined by ","
    int iSelectCount = 0;
};

// Reads each chosen card's id as a number (0 when empty or not a number) in order; ids above 0
// are counted and listed.
TAdisyonSecimi SecimiTopla(const QStringList& SeciliIdler);
