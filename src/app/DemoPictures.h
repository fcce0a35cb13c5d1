#pragma once
// The pictures of the demo's shortcut buttons, drawn here so that the demo ships no image
// files: one small picture per kind of dish (hot and cold drinks, breakfast, soup, kebab,
// other dishes, desserts).

#include <QString>

// Writes the pictures into Folder; false when one could not be written.
bool WriteDemoPictures(const QString& Folder);
