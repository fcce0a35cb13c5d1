#pragma once
// "SP_POS_IMPORT_FILE;1", which imports a head-office data file ("URUN.DAT", "CARI.DAT",
// "KASIYER.DAT", "REYON.DAT", "PROMO.DAT") into the branch database. The files' layouts belong
// to the head office's own procedure on its database server. On the embedded database the
// procedure is written in C++: it checks that the file can be read and records the request
// (file, type, number of lines) in TBL_POS_IMPORT_FILE_LOG, importing nothing.

// Registers it for the embedded database, replacing what was registered under that name before.
void RegisterPosImportFileProcedure();
