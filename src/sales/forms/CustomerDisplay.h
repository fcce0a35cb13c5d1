#pragma once
// The customer of the receipt being rung up, as the screen shows it.

class TfrmMain;

// Takes the customer off the receipt (code, name, address, tax number and office, e-mail,
// e-invoice mailbox and type) and off the screen (its pictures, name and detail labels), so
// that nothing of an earlier customer reaches the document. The document type stays.
void ClearCustomer(TfrmMain& Form);
