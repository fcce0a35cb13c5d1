#pragma once
// The input modes of the sales screen's keypad: what the typed buffer means until the mode is
// left. Each is a property of the sales form written through one accessor that enters or leaves
// the mode; the staged ones (collection, payment, cash in and out, the two date ranges) take a
// step number, the others 0 or 1.

enum class TKeypadMode {
    IsTahsilat,
    IsOdeme,
    IsKasaGiris,
    IsKasaCikis,
    HareketDosyaOlusturma,
    EArsivDosyaOlusturma,
    IsFiyatliSatis,
    IsTutarliSatis,
    IsYuvarlama,
    IsKrediMenu,
    IsMusteriGor,
    IsEMailGirisi,
    IsVergiDairesiGirisi,
    IsAliasSelect,
    IsBelgeTekrar,
    IsFaturaNo,
    IsKisi,
    IsLockAllKeys,
    IsPosRaporuSoru,
    IsRestartPCSoru,
    IsSayim,
    IsSayimLoadSoru,
    IsShowMenu,
    IsShowRapor,
    IsXRaporu,
    IsZRaporu,
    IsAdisyon,
};
