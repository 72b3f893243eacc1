/*
 * Moves a whole font between a FontSetting and six separate keys of one section, while both
 * constructors only settle which path the base class opens.
 */
#include "core/settings/LocalSettings.h"

LocalSettings::LocalSettings(const ProgramFolder &folder, SettingsReader reader)
    : LocalSettings(folder.LocalSettingsPath(), folder, reader)
{
}

LocalSettings::LocalSettings(const QString &path, const ProgramFolder &folder, SettingsReader reader)
    : SettingsFile(path, folder, reader)
{
}

FontSetting LocalSettings::ReadFont(const FontKeys &keys) const
{
    // All six fields are assigned below, so the defaults of FontSetting never reach the caller; an
    // absent key falls back to the default its key carries.
    FontSetting font;
    font.Nome = Read(keys.Nome);
    font.Tamanho = Read(keys.Tamanho);
    font.Cor = Read(keys.Cor);
    font.Negrito = Read(keys.Negrito);
    font.Italico = Read(keys.Italico);
    font.Sublinhado = Read(keys.Sublinhado);
    return font;
}

void LocalSettings::WriteFont(const FontKeys &keys, const FontSetting &font)
{
    Write(keys.Nome, font.Nome);
    Write(keys.Tamanho, font.Tamanho);
    Write(keys.Cor, font.Cor);
    Write(keys.Negrito, font.Negrito);
    Write(keys.Italico, font.Italico);
    Write(keys.Sublinhado, font.Sublinhado);
}
