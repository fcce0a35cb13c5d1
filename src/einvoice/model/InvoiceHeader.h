#pragma once
// The first section of an e-document: the namespace declarations of "Invoice" in the
// integrator's order, the header, the notes, the currency codes, the line count, the
// references each integrator expects of an e-archive invoice and the signature block.

#include "einvoice/model/InvoiceInput.h"

#include "einvoice/xml/UBLInvoice21.h"

void WriteInvoiceHeader(ubl::UblDocument& Document, const InvoiceInput& Input);

// The seller's signature block ("cac:Signature") as integrators 2, 3, 5 and 6 get it.
void WriteSignature(ubl::UblNode& Invoice, const EDocumentSettings& Settings);

// Integrators whose documents carry the signature block.
bool HasSignatureBlock(int Entegrator);
