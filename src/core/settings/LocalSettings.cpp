#include "core/settings/LocalSettings.h"

LocalSettings::LocalSettings(const ProgramFolder &folder)
    : LocalSettings(folder.LocalSettingsPath(), folder)
{
}

LocalSettings::LocalSettings(const QString &path, const ProgramFolder &folder)
    : SettingsFile(path, folder)
{
}

FontSetting LocalSettings::ReadFont(const char *section, int defaultSize) const
{
    const FontSetting d;
    FontSetting font;
    font.Nome = Read(TextKey{section, "Nome", ""}, d.Nome);
    font.Tamanho = Read(IntKey{section, "Tamanho", defaultSize});
    font.Cor = Read(IntKey{section, "Cor", d.Cor});
    font.Negrito = Read(BoolKey{section, "Negrito", d.Negrito});
    font.Italico = Read(BoolKey{section, "Italico", d.Italico});
    font.Sublinhado = Read(BoolKey{section, "Sublinhado", d.Sublinhado});
    return font;
}

void LocalSettings::WriteFont(const char *section, const FontSetting &font)
{
    Write(TextKey{section, "Nome", ""}, font.Nome);
    Write(IntKey{section, "Tamanho", 0}, font.Tamanho);
    Write(IntKey{section, "Cor", 0}, font.Cor);
    Write(BoolKey{section, "Negrito", false}, font.Negrito);
    Write(BoolKey{section, "Italico", false}, font.Italico);
    Write(BoolKey{section, "Sublinhado", false}, font.Sublinhado);
}
