#pragma once
// The printout of a stored Pavo end of day: "POSKREDIGUNSONU.FR3" with the end of day, its
// acquirers and their card summaries; nothing without the template.

#include "core/data/ReportJob.h"

class TillPrinter;

inline constexpr const char* PosKrediGunSonuSablonu = "POSKREDIGUNSONU.FR3";
inline constexpr const char* PosKrediGunSonuSets
    = "PR_GMU_POS_GUN_SONU_MAIN,PR_GMU_POS_GUN_SONU_DETAY,PR_GMU_POS_GUN_SONU_ODEME_DETAY";

// PrinterIndex: the report printer ([SETTINGS] DEFAULTPRINTERNAME's position + 1).
ReportStatus PrintPavoGunSonu(TillPrinter& Printer, int GunSonuId, int PrinterIndex);
