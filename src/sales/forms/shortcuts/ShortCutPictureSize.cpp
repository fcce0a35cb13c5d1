#include "sales/forms/shortcuts/ShortCutPictureSize.h"

#include "core/data/untIniSettings.h"

#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int MaxPicture = 1000;

}  // namespace

QSize ShortCutPictureSize::PictureSize(QSize ButtonSize)
{
    bool okWidth = false;
    bool okHeight = false;
    const int width = ReadProgramIniValue("SHORTCUTS", "RESIMWIDTH").trimmed().toInt(&okWidth);
    const int height = ReadProgramIniValue("SHORTCUTS", "RESIMHEIGHT").trimmed().toInt(&okHeight);
    return {okWidth ? width : ButtonSize.width() - 5, okHeight ? height : ButtonSize.height() - 20};
}

ShortCutPictureSize::ShortCutPictureSize(QSize ButtonSize, QWidget* parent)
    : TouchDialog(
        {QStringLiteral("Font Ayarları"), QStringLiteral("Uygula"), QStringLiteral("Kapat"), true, true, true}, parent)
{
    setObjectName("pnlShortCutPicture");
    const QSize size = PictureSize(ButtonSize);
    edtShortCutWidth = new QSpinBox(this);
    edtShortCutWidth->setObjectName("edtShortCutWidth");
    edtShortCutHeight = new QSpinBox(this);
    edtShortCutHeight->setObjectName("edtShortCutHeight");
    for (QSpinBox* edit : {edtShortCutWidth, edtShortCutHeight})
        edit->setRange(1, MaxPicture);
    edtShortCutWidth->setValue(size.width());
    edtShortCutHeight->setValue(size.height());
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("Resim Genişlik"), edtShortCutWidth);
    form->addRow(QStringLiteral("Resim Yükseklik"), edtShortCutHeight);
    fieldArea()->addLayout(form);
    okButton()->setObjectName("btnShortCutApply");
    disconnect(okButton(), nullptr, this, nullptr);
    connect(okButton(), &QPushButton::clicked, this, &ShortCutPictureSize::btnShortCutApplyClick);
    setFirstField(edtShortCutWidth, true);
}

void ShortCutPictureSize::btnShortCutApplyClick()
{
    WriteProgramIniValue("SHORTCUTS", "RESIMWIDTH", QString::number(edtShortCutWidth->value()));
    WriteProgramIniValue("SHORTCUTS", "RESIMHEIGHT", QString::number(edtShortCutHeight->value()));
    accept();
}
