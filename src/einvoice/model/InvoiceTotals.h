#pragma once
// The last section of an e-document: the tax total from the receipt's VAT groups, the legal
// monetary total and one invoice line per live sale line. Every amount is rounded by the
// server and carries currencyID="TRY".
//
// The receipt discount is spread over the lines by R = discount / (total + discount). A line
// of total T (already after its own discount d) gives its allowance D = T×R + d on base T,
// and its taxable base and VAT from T − T×R, as the VAT groups take them: the line's own
// discount is taken off once, not twice.

#include "einvoice/model/InvoiceInput.h"

#include "einvoice/xml/UBLInvoice21.h"

void WriteInvoiceTotals(ubl::UblNode& Invoice, const InvoiceInput& Input);
