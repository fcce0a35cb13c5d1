#pragma once
// The central bank's daily exchange rates, fetched and stored for the currencies the till knows.

// Where the bank serves today's rates; [SETTINGS] DOVIZKURADRESI replaces it when set.
inline constexpr const char* DefaultExchangeRateUrl = "https://www.tcmb.gov.tr/kurlar/today.xml";

// Downloads today's bulletin and stores the rates of every currency of "SP_DOVIZ_MAIN_LIST;1"
// with "SP_DOVIZ_KUR_INSERT;1", all in one transaction on connDB. Currencies the till does not
// know are skipped. Reads the document by element and attribute names. True when the bulletin
// was received and stored; false, with nothing stored, when it could not be had, is not a rate
// bulletin, holds a rate that is not a number, or the database refused a row. A bank that sends
// nothing for ten seconds counts as unreachable; why a download failed goes to the log.
bool UpdateExchangeRates();
