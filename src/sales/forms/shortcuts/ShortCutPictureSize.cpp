#include "sales/forms/shortcuts/ShortCutPictureSize.h"

#include "core/data/untIniSettings.h"

QSize ShortCutPictureSize::PictureSize(QSize ButtonSize)
{
    bool okWidth = false;
    bool okHeight = false;
    const int width = ReadProgramIniValue("SHORTCUTS", "RESIMWIDTH").trimmed().toInt(&okWidth);
    const int height = ReadProgramIniValue("SHORTCUTS", "RESIMHEIGHT").trimmed().toInt(&okHeight);
    return {okWidth ? width : ButtonSize.width() - 5, okHeight ? height : ButtonSize.height() - 20};
}
