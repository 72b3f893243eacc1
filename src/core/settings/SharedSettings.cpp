#include "core/settings/SharedSettings.h"

#include <stdexcept>

SharedSettings::SharedSettings(const QString &path, const ProgramFolder &folder)
    : SettingsFile(path, folder)
{
}

QString SharedSettings::NomeComponente() const
{
    const QString word = NomeComponenteDeCelula();
    return word.isEmpty() ? Read(SharedKeys::NomeComponente) : word;
}

const QStringList &SharedSettings::CorrecoesFlags()
{
    static const QStringList flags{
        QStringLiteral("BD1"), QStringLiteral("BD2"), QStringLiteral("BD3"), QStringLiteral("BD4"),
        QStringLiteral("BD5"), QStringLiteral("Versao20"), QStringLiteral("Versao203"), QStringLiteral("Versao220"),
        QStringLiteral("Versao231"), QStringLiteral("Versao240"), QStringLiteral("Versao250"),
        QStringLiteral("Versao270"), QStringLiteral("Versao280"), QStringLiteral("Versao290"),
        QStringLiteral("Versao2100"), QStringLiteral("Versao2110"), QStringLiteral("Versao2116"),
        QStringLiteral("Versao21110"), QStringLiteral("Versao21115"), QStringLiteral("Versao21118"),
        QStringLiteral("Versao30"), QStringLiteral("Versao303"), QStringLiteral("Versao304"),
        QStringLiteral("Versao305"), QStringLiteral("Versao307"), QStringLiteral("Versao3071"),
        QStringLiteral("Versao3072"), QStringLiteral("Versao308"), QStringLiteral("Versao3081"),
        QStringLiteral("Versao3085"), QStringLiteral("Versao309"), QStringLiteral("Versao3010"),
        QStringLiteral("Versao3012"), QStringLiteral("Versao3013")};
    return flags;
}

bool SharedSettings::Correcao(const QString &flag) const
{
    return ini().ReadBool(QLatin1String(SharedKeys::Correcoes), flag, false);
}

void SharedSettings::WriteCorrecao(const QString &flag, bool done)
{
    ini().WriteBool(QLatin1String(SharedKeys::Correcoes), flag, done);
}

void SharedSettings::WriteVinculo(int n, const QString &value)
{
    static constexpr TextKey keys[] = {SharedKeys::Vinculo1, SharedKeys::Vinculo2, SharedKeys::Vinculo3,
                                       SharedKeys::Vinculo4};
    if (n < 1 || n > 4)
        throw std::out_of_range("WriteVinculo: n from 1 to 4");
    Write(keys[n - 1], value);
}

QString SharedSettings::MensagemInacessivel(const QString &path)
{
    return QStringLiteral("Sua máquina não está enxergando o computador onde está o banco de dados do QUORVELLE. "
                          "Contate o seu técnico ou administrador de rede e requisite uma mudança na sua "
                          "configuração de acesso a pasta \"")
           + path + QStringLiteral("\", de forma que a mesma se torne disponível.");
}
