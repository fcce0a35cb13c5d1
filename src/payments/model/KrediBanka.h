#pragma once
// The payment types of "Program.ini" [KREDI] as the devices name them: by the bank (acquirer)
// code of the card they took.

// Payment types are numbered 1 to this.
inline constexpr int LastKrediNo = 50;

// The first payment type whose bank code [KREDI] BKMn is Bkm; 0 when none.
int KrediNoOfBkm(int Bkm);
