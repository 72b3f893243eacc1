/*
 * Adds to the typed file access the shared settings that one fixed key cannot serve: a name with
 * an override, flags whose key is known only at run time, and links picked by number. They use the
 * same ini object as the base class, while the message functions only build text.
 */
#include "core/settings/SharedSettings.h"

#include <stdexcept>

SharedSettings::SharedSettings(const QString &path, const ProgramFolder &folder, SettingsReader reader)
    : SettingsFile(path, folder, reader)
{
}

QString SharedSettings::NomeComponente() const
{
    const QString word = NomeComponenteDeCelula();
    // The file's own key is read only when the first lookup gives an empty word.
    return word.isEmpty() ? Read(SharedKeys::NomeComponente) : word;
}

bool SharedSettings::Correcao(const QString &flag) const
{
    // The flag is itself the key name, so a correction never recorded reads as not done.
    return ini().ReadBool(QLatin1String(SharedKeys::Correcoes), flag, false);
}

void SharedSettings::WriteCorrecao(const QString &flag, bool done)
{
    ini().WriteBool(QLatin1String(SharedKeys::Correcoes), flag, done);
}

void SharedSettings::WriteVinculo(int n, const QString &value)
{
    // The order matters, because the position in this table is n - 1.
    static constexpr TextKey keys[] = {SharedKeys::Vinculo1, SharedKeys::Vinculo2, SharedKeys::Vinculo3,
                                       SharedKeys::Vinculo4};
    // Checked before indexing: 1 picks keys[0] and 4 picks keys[3], while 0 or 5 throws with
    // nothing written.
    if (n < 1 || n > 4)
        throw std::out_of_range("WriteVinculo: n from 1 to 4");
    Write(keys[n - 1], value);
}

QString SharedSettings::MensagemSemPastaPrincipal()
{
    return QStringLiteral("Esta máquina está configurada como estação secundária, mas a pasta do QUORVELLE na "
                          "máquina principal não foi informada nas configurações locais (campo \"Pasta do "
                          "QUORVELLE na máquina principal\" da Configuração Local).");
}

QString SharedSettings::MensagemInacessivel(const QString &path)
{
    return QStringLiteral("Sua máquina não está enxergando o computador onde está o banco de dados do QUORVELLE. "
                          "Contate o seu técnico ou administrador de rede e requisite uma mudança na sua "
                          "configuração de acesso a pasta \"")
           + path + QStringLiteral("\", de forma que a mesma se torne disponível.");
}
