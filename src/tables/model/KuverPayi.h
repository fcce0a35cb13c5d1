#pragma once
// The cover charge and the table fee of a bill that is split or whose items move to another
// bill: recomputed on the bill's own receipt before it is stored, with the persons taken from
// its cover line (one cover line per person), and the check that a bill keeping its cover
// line hands the cover on with what it gives away. Only the cover type that is a percentage
// of the bill (1) is recomputed.

#include "platform/Currency.h"

#include <optional>

class TFis;
class TSatisRow;
struct TKuverTanim;

// Whether the line is the cover line of the definition (its barcode is the cover product's
// code exactly).
bool IsKuverSatiri(const TSatisRow& Line, const TKuverTanim& Tanim);
// [SETTINGS] HARCAMALIMITI, the least spending per person; empty or not a number reads as 0.
Currency ReadHarcamaLimiti();
// Reprices the cover lines and the first table-fee line of the receipt; the persons are the
// last cover line's quantity (1 without one). Nothing changes without a definition of type 1.
// True when a line was repriced.
bool KuverPayiHesapla(TFis& Fis, const std::optional<TKuverTanim>& Tanim, Currency HarcamaLimiti);
// False when the source keeps a live cover line and the target has none (no target: none);
// true otherwise, and without a definition.
bool KuverKontrol(const TFis& Kaynak, const TFis* Hedef, const std::optional<TKuverTanim>& Tanim);
