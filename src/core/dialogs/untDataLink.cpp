#include "core/dialogs/untDataLink.h"

#include "core/widgets/untTouchStyle.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Database.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

enum TProvider { ProviderSqlite = 0, ProviderServer = 1 };

QString quoted(const QString& Value)
{
    const bool plain
        = !Value.contains(';') && !Value.startsWith('"') && !Value.startsWith('\'') && Value.trimmed() == Value;
    if (plain)
        return Value;
    return '"' + QString(Value).replace("\"", "\"\"") + '"';
}

}  // namespace

QString JoinConnectionString(const QList<QPair<QString, QString>>& Pairs)
{
    QStringList parts;
    for (const auto& [key, value] : Pairs)
        parts << key + '=' + quoted(value);
    return parts.join(';');
}

TfrmDataLink::TfrmDataLink(const QString& ConnectionString, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle("Veri Tabanı Bağlantısı");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(14);

    auto* form = new QFormLayout;
    cbxProvider = new QComboBox(this);
    cbxProvider->addItems({"SQLite Veri Dosyası", "SQL Server"});
    form->addRow("Sağlayıcı", cbxProvider);
    column->addLayout(form);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildSqlitePage());
    m_pages->addWidget(buildServerPage());
    column->addWidget(m_pages);
    connect(cbxProvider, &QComboBox::currentIndexChanged, m_pages, &QStackedWidget::setCurrentIndex);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    btnIptal = new QPushButton("İptal", this);
    SetTouchRole(btnIptal, TouchRole::Cancel);
    btnTamam = new QPushButton("Tamam", this);
    SetTouchRole(btnTamam, TouchRole::Ok);
    btnTamam->setDefault(true);
    actions->addWidget(btnIptal);
    actions->addWidget(btnTamam);
    column->addLayout(actions);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    load(ConnectionString);
    setMinimumWidth(640);
}

QWidget* TfrmDataLink::buildSqlitePage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    edtDosya = new QLineEdit(page);
    btnDosya = new QPushButton("...", page);
    btnDosya->setMinimumWidth(64);
    btnDosya->setAutoDefault(false);
    row->addWidget(edtDosya, 1);
    row->addWidget(btnDosya);
    form->addRow("Veri Dosyası", row);
    connect(btnDosya, &QPushButton::clicked, this, &TfrmDataLink::chooseFile);
    return page;
}

QWidget* TfrmDataLink::buildServerPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    edtSunucu = new QLineEdit(page);
    edtVeriTabani = new QLineEdit(page);
    edtKullanici = new QLineEdit(page);
    edtSifre = new QLineEdit(page);
    edtSifre->setEchoMode(QLineEdit::Password);
    form->addRow("Sunucu", edtSunucu);
    form->addRow("Veri Tabanı", edtVeriTabani);
    form->addRow("Kullanıcı", edtKullanici);
    form->addRow("Şifre", edtSifre);
    return page;
}

void TfrmDataLink::load(const QString& ConnectionString)
{
    db::ConnectionInfo info;
    try {
        info = db::ParseConnectionString(ConnectionString);
    } catch (const db::EDatabaseError&) {
        info = db::ConnectionInfo();
    }
    const bool sqlite = info.kind == db::BackendKind::Sqlite;
    cbxProvider->setCurrentIndex(sqlite ? ProviderSqlite : ProviderServer);
    m_pages->setCurrentIndex(cbxProvider->currentIndex());
    (sqlite ? edtDosya : edtSunucu)->setText(info.dataSource);
    edtVeriTabani->setText(info.initialCatalog);
    edtKullanici->setText(info.userId);
    edtSifre->setText(info.password);
}

void TfrmDataLink::chooseFile()
{
    const QString file = QFileDialog::getSaveFileName(this, "Veri Dosyası", edtDosya->text(), QString(), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (!file.isEmpty())
        edtDosya->setText(file);
}

QString TfrmDataLink::ConnectionString() const
{
    if (cbxProvider->currentIndex() == ProviderSqlite)
        return JoinConnectionString({{"Provider", "SQLite"}, {"Data Source", edtDosya->text()}});
    return JoinConnectionString({{"Provider", "SQLOLEDB.1"},
                                 {"Data Source", edtSunucu->text()},
                                 {"Initial Catalog", edtVeriTabani->text()},
                                 {"User ID", edtKullanici->text()},
                                 {"Password", edtSifre->text()}});
}
