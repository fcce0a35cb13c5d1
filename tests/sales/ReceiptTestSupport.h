#pragma once
// Small helpers for the receipt-model tests: money from text, sale lines built the way the
// ENTER key builds them, a list view and a sales screen that record what the receipt shows.

#include "sales/model/receipt/untFis.h"

#include "fixtures/AppFolderFixture.h"

#include <QStringList>

#include <vector>

inline Currency M(const char* text) { return Currency::fromString(QString::fromUtf8(text)); }

// A sale line of quantity × price (amount worked out as the caller does), VAT rate in percent.
inline TSatisRow* Satis(const char* name, const char* miktar, const char* fiyat, int kdv, int plu = 1)
{
    const Currency q = M(miktar);
    const Currency p = M(fiyat);
    return new TSatisRow(QString::number(plu), QString::fromUtf8(name), "ADET", q, p, q * p, Currency(kdv), plu, 1,
                         QString(), QString(), TBarkodType::btNormal);
}

class RecordingListView : public IReceiptListView {
public:
    struct Item {
        QString caption;
        QString status;
        TRow* row;
    };

    int AddItem(const QString& Caption, const QString& Status, TRow* Row) override
    {
        items.push_back({Caption, Status, Row});
        return int(items.size()) - 1;
    }
    int ItemCount() const override { return int(items.size()); }
    void MakeVisible(int Index) override { visible = Index; }
    void ClearSelection() override { ++selectionClears; }
    void DeleteItemOf(const TRow* Row) override
    {
        std::erase_if(items, [Row](const Item& item) { return item.row == Row; });
    }

    std::vector<Item> items;
    int visible = -1;
    int selectionClears = 0;
};

// The sales screen as a recorder of everything a receipt shows, saves and asks there.
class RecordingScreen : public IReceiptDisplay, public IReceiptLiveCopy, public IReceiptContext {
public:
    ReceiptScreen parts() { return {this, this, this}; }

    bool IsDepoGiris() const override { return depoGiris; }
    double GetStokKalan(int) override { return stokKalan; }
    void ShowToplamTutar(Currency Value) override { toplamTutar = Value; }
    void SaveAski(bool AIsShare) override { askiSaves.append(AIsShare); }
    void ShowMyMessage(const QString& Line1, const QString& Line2) override { messages.append(Line1 + "|" + Line2); }
    void ResetBarkod() override { ++barkodResets; }
    void SetBelgeTipiCaption(const QString& Caption) override { belgeTipiCaption = Caption; }
    void SetCariBakiye() override { ++cariBakiyeRefreshes; }
    bool SavePosBekletmeMain() override
    {
        ++liveCopyHeaders;
        return liveCopyWritten;
    }
    void SavePosBekletmeDetay() override { ++liveCopyLines; }
    int AdisyonKisiSayisi() const override { return kisiSayisi; }

    bool depoGiris = false;
    double stokKalan = 0;
    bool liveCopyWritten = true;
    int kisiSayisi = 0;

    Currency toplamTutar;
    QList<bool> askiSaves;
    QStringList messages;
    int barkodResets = 0;
    QString belgeTipiCaption;
    int cariBakiyeRefreshes = 0;
    int liveCopyHeaders = 0;
    int liveCopyLines = 0;
};

// A fresh branch database and a receipt shown in a recording list; useScreen() starts the
// receipt again, this time rung up on the recording screen.
class ReceiptTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        fis = std::make_unique<TFis>(&view);
    }
    void TearDown() override
    {
        fis.reset();
        DbTest::TearDown();
    }
    void useScreen() { fis = std::make_unique<TFis>(&view, screen.parts()); }

    RecordingListView view;
    RecordingScreen screen;
    std::unique_ptr<TFis> fis;
};
