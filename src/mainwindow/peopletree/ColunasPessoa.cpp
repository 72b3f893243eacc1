#include "mainwindow/peopletree/ColunasPessoa.h"

#include "mainwindow/peopletree/VinculosPessoa.h"
#include "core/mainsettings/TMainSettings.h"

#include <QStringList>

QString ColunasPessoa::Titulo(const QString &word)
{
    QString caption = word;
    caption.remove(QLatin1Char(']'));
    return QLatin1Char('[') + caption + QLatin1Char(']');
}

QString ColunasPessoa::SQLCabecalho(const TMainSettings &settings, bool comFuncao)
{
    QStringList columns = {QStringLiteral("Participantes.Nome As [Nome]")};
    if (comFuncao)
        columns << QStringLiteral("Funcoes.Nome As [Função]");
    columns << VinculosPessoa::ExpressaoNome(QStringLiteral("Participantes.CodVinculo")) + QStringLiteral(" As [Vínculo]")
            << QStringLiteral("Participantes.Ativo As ") + Titulo(settings.VinculoAtivo() + QStringLiteral(" (S/N)"))
            << QStringLiteral("Participantes.Sexo As [Sexo]")
            << QStringLiteral("Format(Participantes.DataNasc, 'mm/dd') As [Aniv (Mês/Dia)]")
            << QStringLiteral("Participantes.DataNasc As [Data Nasc]")
            << QStringLiteral("Participantes.DataCasam As [Data Casam]")
            << QStringLiteral("Participantes.DataFalec As [Data Falec]")
            << QStringLiteral("Participantes.NumID As [Nº Identif]")
            << QStringLiteral("Participantes.CodContribuinte As [Cód Contribuinte]")
            << QStringLiteral("Participantes.EnderecoCompleto As [Endereço]")
            << QStringLiteral("Participantes.Bairro As [Bairro]")
            << QStringLiteral("Participantes.Cidade As [Cidade]")
            << QStringLiteral("Participantes.UF As [UF]")
            << QStringLiteral("Participantes.Pais As [País]")
            << QStringLiteral("Participantes.CEP As [CEP]")
            << QStringLiteral("Participantes.Tel As [Telefone(s)]")
            << QStringLiteral("Participantes.Email100 As [E-mail]")
            << QStringLiteral("IIf(Participantes.Congrega = 'L', :NomeIgreja, Null) As [Congrega]")
            << QStringLiteral("Participantes.Ident As [Identidade]")
            << QStringLiteral("Participantes.UltimaAtualizacao As [Última Atualização]")
            << QStringLiteral("Participantes.TipoSang As [Tipo Sang]")
            << QStringLiteral("Participantes.FormaDeComunicacao As [Forma de Comunicação]")
            << QStringLiteral("Participantes.TamCaixaPostal As [Tam Caixa Postal]")
            << QStringLiteral("Participantes.Naturalidade As [Naturalidade]")
            << QStringLiteral("Participantes.NomeDoPai As [Nome do Pai]")
            << QStringLiteral("Participantes.NomeDaMae As [Nome da Mãe]")
            << QStringLiteral("IIf(Participantes.TipoPessoa = 'F', 'Física', 'Jurídica') As [Tipo]")
            << QStringLiteral("Participantes.Info1 As ") + Titulo(settings.Info1())
            << QStringLiteral("Participantes.Info2 As ") + Titulo(settings.Info2())
            << QStringLiteral("Participantes.CodVinculo As [CodVinculo]");
    return QStringLiteral("Select ") + columns.join(QStringLiteral(", "));
}

QVariantMap ColunasPessoa::Parametros(const TMainSettings &settings)
{
    QVariantMap params = VinculosPessoa::Parametros(settings);
    params.insert(QStringLiteral("NomeIgreja"), settings.NomeIgreja());
    return params;
}
