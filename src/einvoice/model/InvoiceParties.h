#pragma once
// The second section of an e-document: the seller, the customer, the public-sector buyer, the
// delivery of an internet sale and the payment means, for the customer as the writer corrected it.

#include "einvoice/model/InvoiceInput.h"

#include "einvoice/xml/UBLInvoice21.h"

void WriteInvoiceParties(ubl::UblNode& Invoice, const InvoiceInput& Input);
