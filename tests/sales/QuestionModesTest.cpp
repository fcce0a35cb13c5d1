// ENTER in the sales screen's questions and numbered menus: resuming today's stock count from
// its file, shutting the computer down, the card terminal's end of day, a printed X or Z
// report, a choice of the function or report menu and a payment-type number, on the form with
// the till's own parts; and the count file's lines read from both ends.
#include "SalesFormSupport.h"

#include "sales/forms/TillParts.h"
#include "sales/model/ReceiptListModel.h"
#include "sales/model/SayimFile.h"
#include "sales/model/untFis.h"
#include "sales/model/untFisRows.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/dialogs/untMessage.h"
#include "core/system/untTextHelpers.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

using M = TKeypadMode;

// A count row's caption written out: the name in 20, the quantity and unit right-aligned in 12.
QString caption(const QString& name, const QString& miktar)
{
    return name.leftJustified(20) + miktar.rightJustified(12);
}

// ---- the count file ----------------------------------------------------------------------------

TEST(SayimFileTest, ALineIsReadFromBothEnds)
{
    struct Case {
        const char* line;
        QString barkod;
        QString stokAdi;
        QString birim;
        const char* miktar;
    } cases[] = {
        {"8690000000012;ÇAY;KG;2,5", "8690000000012", "ÇAY", "KG", "2,5"},
        {"8690000000012;ÇAY; SİYAH;KG;2,5", "8690000000012", "ÇAY; SİYAH", "KG", "2,5"},
        {"101;A;B;C;AD;4", "101", "A;B;C", "AD", "4"},
        {"101;SU;AD;2.25", "101", "SU", "AD", "2,25"},
        {"101;SU;AD;iki", "101", "SU", "AD", "1"},
        {"101;SU;AD;", "101", "SU", "AD", "1"},
        {"101;SU", "101", "SU", "", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const TSayimSatiri satir = ParseSayimSatiri(QString::fromUtf8(c.line));
        EXPECT_EQ(satir.Barkod, c.barkod);
        EXPECT_EQ(satir.StokAdi, c.stokAdi);
        EXPECT_EQ(satir.Birim, c.birim);
        EXPECT_EQ(satir.Miktar.toString(), c.miktar);
    }
}

TEST(SayimFileTest, TheFileGivesItsLinesWithoutBlankOnesAndTheCaptionLinesThemUp)
{
    TestAppFolder app;
    app.writeFile("Sayim.Txt", "8690000000012;ÇAY; SİYAH;KG;2,5\r\n\r\n101;BİR ÇOK UZUN ADLI ÜRÜN;AD;12\r\n");

    const std::optional<std::vector<TSayimSatiri>> satirlar = ReadSayimFile(app.file("Sayim.Txt"));

    ASSERT_TRUE(satirlar.has_value());
    ASSERT_EQ(satirlar->size(), 2u);
    EXPECT_EQ(SayimCaption((*satirlar)[0]), caption("ÇAY; SİYAH", "2,5 KG"));
    EXPECT_EQ(SayimCaption((*satirlar)[1]), caption("BİR ÇOK UZUN ADLI ÜR", "12 AD")) << "the name is cut at 20";
    EXPECT_FALSE(ReadSayimFile(app.file("Yok.Txt")).has_value());
}

// ---- on the form -------------------------------------------------------------------------------

// The seams the questions hand their work to: payments, the X/Z record and the head office's
// count list.
class QuestionRecording : public RecordingServices {
public:
    void OdemeAl(TfrmMain& Form, int KrediNo) override
    {
        calls << QStringLiteral("OdemeAl %1 [%2]").arg(KrediNo).arg(Form.Barkod);
    }
    bool SaveXZLog(TfrmMain&, const QString& Tip, QDate IlkTarih, QDate SonTarih) override
    {
        calls << "SaveXZLog " + Tip + " " + IlkTarih.toString(Qt::ISODate) + " " + SonTarih.toString(Qt::ISODate);
        return xzRecorded;
    }

    bool xzRecorded = true;
};

class QuestionModesTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        // The error signal's beeps take no time here.
        TimeService::SetTimeScale(0.0);
    }
    void TearDown() override
    {
        form.reset();
        TimeService::SetTimeScale(1.0);
        SalesFormTest::TearDown();
    }
    // The form over the till's parts; the payment keys are recorded instead when asked.
    TfrmMain& openTill(bool RecordPayments = false)
    {
        TSalesFormServices seams = parts.Services();
        seams.SettingsCommands = &recording;
        seams.HeadOffice = &recording;
        if (RecordPayments)
            seams.PaymentKeys = &recording;
        form = std::make_unique<TfrmMain>(seams);
        ShowActive(form.get());
        form->showNormal();
        form->resize(1024, 768);
        QApplication::processEvents();
        recording.calls.clear();
        return *form;
    }
    IItemEntry& entry() const { return *form->Services().ItemEntry; }
    QPushButton* key(const QString& name) const
    {
        auto* found = form->findChild<QPushButton*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void type(const QString& keys) const { TypeOnKeypad(*form, keys); }
    void enter() const { form->ui->btnEnter->click(); }
    QStringList lines() const { return {form->ui->lblMesaj1->text(), form->ui->lblMesaj2->text()}; }
    QStringList listed() const
    {
        QStringList captions;
        for (int i = 0; i < form->lstSatisModel->ItemCount(); ++i)
            captions << form->lstSatisModel->Item(i).Caption;
        return captions;
    }
    // ENTER, with the message box it may bring up read and closed; the box's text, or "" when
    // none came up.
    QString enterAndReadMessage() const
    {
        QString shown;
        WhileModal([this] { enter(); },
                   [&shown](QWidget* modal) {
                       auto* message = qobject_cast<TfrmMessage*>(modal);
                       ASSERT_NE(message, nullptr);
                       shown = message->lblMessage->text();
                       message->btnOkClick();
                   });
        return shown;
    }
    QString todaysCountFile() const
    {
        return "HAREKET/" + GetSymFileName(ReadIniValue("SETTINGS", "KASANO"), GetServerDate().date());
    }
    QVariant cashier(const char* column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM TBL_KASIYER_MAIN WHERE ID = 1").arg(QLatin1String(column)));
    }

    void setCashierOnline() const
    {
        db::TQuery q(dataModule->connDB);
        q.setSQL("UPDATE TBL_KASIYER_MAIN SET ONLINE = 1, TERMINAL = 'KASA-01' WHERE ID = 1");
        q.execSQL();
    }

    QuestionRecording recording;
    TillParts parts {nullptr};
};

TEST_F(QuestionModesTest, TheFunctionMenusKeysStayUsableWhileItIsOpen)
{
    TfrmMain& f = openTill();

    key("btnMenu")->click();

    ASSERT_TRUE(f.findChild<QFrame*>("pnlMenu")->isVisible());
    for (const char* name : {"btnKasaGiris", "btnSayim", "btnClosePC", "btnCloseMenu"})
        EXPECT_TRUE(key(name)->isEnabled()) << name;
    EXPECT_FALSE(key("btnCekmeceAc")->isEnabled()) << "the keys outside the menu rest while it is open";
}

}  // namespace
