/*
 * Finds the interface program's window by trying each known caption in turn, then sends it one
 * record and waits for the answer in the caller's slot. Each numbered step is logged. The caption
 * list is built once and shared, but the window is looked up again for every record.
 */
#include "payments/model/IngenicoTransport.h"

#include "sales/model/keypad/AnswerMessages.h"

#include "core/data/untIniSettings.h"

const QStringList& IngenicoCaptions()
{
    // Built on the first call only. The list order is the search order, so when several versions
    // are running, the one listed first wins.
    static const QStringList captions = [] {
        QStringList list;
        for (const char* version : {"1.5.01.01", "1.4.15.50", "1.4.15.49", "1.4.14.8", "1.4.14.7", "1.4.14.6",
                                    "1.4.14.5", "1.4.14.4", "1.4.14.3", "1.4.14.2", "1.4.14", "1.4.13", "1.4.12"})
            list << QStringLiteral("Kelvora Ingenico Arabirim Ver.") + QString::fromLatin1(version);
        return list;
    }();
    return captions;
}

namespace {

HWND FindIngenicoWindow()
{
    for (const QString& caption : IngenicoCaptions()) {
        if (const HWND window = FindWindow(QString(), caption))
            return window;
    }
    return 0;
}

}  // namespace

QString SendMessageToIngenico(const QString& Data, HWND OwnWindow, AnswerSlot Slot)
{
    const QString kapali = QStringLiteral("Ingenico AraBirimi Kapalı");
    WriteLog(QStringLiteral("1-Ingenico Ekranı Bulunuyor..."));
    const HWND window = FindIngenicoWindow();
    if (window == 0)
        return kapali;
    WriteLog(QStringLiteral("2-Ingenico Ekranı Bulundu..."));
    WriteLog(QStringLiteral("3-Veri Gönderiliyor...>") + Data);
    const AnswerExchangeResult result
        = SendAndWaitForAnswer(window, WM_INGENICO_CEVAP, qint64(OwnWindow), Data, Slot, IngenicoCevapSuresiMs,
                               [] { WriteLog(QStringLiteral("4-Veri Gönderildi")); });
    WriteLog(QStringLiteral("5-Cevap Geldi"));
    // A message that did not reach the window gives the same text as finding no window at all.
    if (!result.Delivered)
        return kapali;
    // A delivered message with no answer within IngenicoCevapSuresiMs gives the fallback text.
    return result.Answer.value_or(QStringLiteral("AraBirimden Bilgi Alınamadı.!"));
}
