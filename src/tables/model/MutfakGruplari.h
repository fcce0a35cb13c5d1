#pragma once
// The product groups whose lines a table bill can send to the kitchen again: those with a main
// printer in [PRINTERS] of "Zentoria.ini", in the order the group list gives them.

#include <QString>

#include <vector>

struct TMutfakGrubu {
    int ID = 0;
    QString GrupAdi;
};

// "SP_STOK_GRUP_LIST;1" without the groups that print nowhere. Database errors pass.
std::vector<TMutfakGrubu> ReadMutfakGruplari();
