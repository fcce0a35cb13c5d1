#pragma once
// The second section of an e-document: the seller, the customer, the public-sector buyer, the
// delivery of an internet sale and the payment means. An empty customer number becomes the
// unnamed consumer's "11111111111" on the receipt first.

#include "einvoice/model/InvoiceInput.h"

#include "einvoice/xml/UBLInvoice21.h"

void WriteInvoiceParties(ubl::UblNode& Invoice, const InvoiceInput& Input);
