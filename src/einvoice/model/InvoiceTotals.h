#pragma once
// The last section of an e-document: the tax total from the receipt's VAT groups, the legal
// monetary total and one invoice line per live sale line. Every amount is rounded by the
// server and carries currencyID="TRY".
//
// The VAT groups take the whole receipt (discounts and surcharges spread over the lines), so
// the taxable total and the VAT add up to the total: the taxable total is written as what the
// total leaves after the VAT.
//
// Amounts rounded each on its own do not add up to their rounded sum: three lines of 1.05 at
// 10 % have 0.10 VAT each and 0.29 together. What the document shows adds up to the kuruş, as
// an integrator checks it: the groups' taxable bases are brought to the taxable total, the
// lines of each group to its base and VAT, and the lines' allowances to the allowance total,
// one kuruş at a time from the largest amount on.
//
// The receipt discount is spread over the lines by its ratio R to the lines' total, the receipt
// surcharge by each line's share S of it. A line of total T (already after its own discount d)
// gives its allowance D = T×R + d on base T, and its taxable base and VAT from T − T×R + S, as
// the VAT groups take them: the line's own discount is taken off once, not twice. An item
// promotion in a row of its own (given after the cashier's line discount) is part of d and
// comes off T, while the shares stay those of the line's total before it, as in the groups.

#include "einvoice/model/InvoiceInput.h"

#include "einvoice/xml/UBLInvoice21.h"

void WriteInvoiceTotals(ubl::UblNode& Invoice, const InvoiceInput& Input);
