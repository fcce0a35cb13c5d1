/*
 * Scans payment types from 1 upward and returns the first whose bank code matches.
 */
#include "payments/model/KrediBanka.h"

#include "sales/model/payment/KrediTipi.h"

int KrediNoOfBkm(int Bkm)
{
    for (int n = 1; n <= LastKrediNo; ++n) {
        if (ReadKrediTipi(n).Bkm == Bkm)
            return n;
    }
    return 0;
}
