#pragma once
// Whether a line moved to another bill joins a line already there: only when both are the same
// sale, so that a complimentary line never joins a charged one, portions never merge at a
// wrong amount and two products sharing a PLU number stay apart.

class TSatisRow;

// Same PLU, barcode, price, discount per unit, options, complimentary flag, portion, portion
// price and note.
bool AyniSatis(const TSatisRow& A, const TSatisRow& B);
