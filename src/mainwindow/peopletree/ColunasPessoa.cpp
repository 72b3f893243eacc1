/*
 * Builds the column part of the people lists' SELECT from one table that fixes the order, the
 * source field and the caption of each column. SQLCabecalho turns every entry into an SQL
 * expression, while Campos describes only the entries that show a field unchanged. The expressions
 * name parameters, so a statement that starts with this head has to be run with the values from
 * Parametros.
 */
#include "mainwindow/peopletree/ColunasPessoa.h"

#include "mainwindow/peopletree/VinculosPessoa.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/schema/SchemaReference.h"
#include "mainwindow/homelist/U_OV_ListView.h"

#include <QStringList>

// A word such as "Grupo [A]" becomes "[Grupo [A]": the inner closing bracket goes, as it would end
// the caption early.
QString ColunasPessoa::Titulo(const QString &word)
{
    QString caption = word;
    caption.remove(QLatin1Char(']'));
    return QLatin1Char('[') + caption + QLatin1Char(']');
}

namespace {

// The columns of the people lists, in list order. A plain column shows a
// column of Participantes under its caption; the others are computed or take
// their caption from the settings.
enum class Tipo { Simples, Vinculo, Ativo, Aniversario, Congrega, Pessoa, Info1, Info2 };

// The field is named without its table, and the caption is UTF-8; it is empty where the settings
// supply it.
struct Coluna
{
    Tipo tipo;
    const char *campo;
    const char *titulo;
};

// "Nome" must stay first, because SQLCabecalho puts the function column right after the first
// entry. Some fields appear twice on purpose: DataNasc as month and day and as a full date,
// CodVinculo as a name and as the raw code.
constexpr Coluna kColunas[] = {
    {Tipo::Simples, "Nome", "Nome"},
    {Tipo::Vinculo, "CodVinculo", "Vínculo"},
    {Tipo::Ativo, "Ativo", ""},
    {Tipo::Simples, "Sexo", "Sexo"},
    {Tipo::Aniversario, "DataNasc", "Aniv (Mês/Dia)"},
    {Tipo::Simples, "DataNasc", "Data Nasc"},
    {Tipo::Simples, "DataCasam", "Data Casam"},
    {Tipo::Simples, "DataFalec", "Data Falec"},
    {Tipo::Simples, "NumID", "Nº Identif"},
    {Tipo::Simples, "CodContribuinte", "Cód Contribuinte"},
    {Tipo::Simples, "EnderecoCompleto", "Endereço"},
    {Tipo::Simples, "Bairro", "Bairro"},
    {Tipo::Simples, "Cidade", "Cidade"},
    {Tipo::Simples, "UF", "UF"},
    {Tipo::Simples, "Pais", "País"},
    {Tipo::Simples, "CEP", "CEP"},
    {Tipo::Simples, "Tel", "Telefone(s)"},
    {Tipo::Simples, "Email100", "E-mail"},
    {Tipo::Congrega, "Congrega", "Congrega"},
    {Tipo::Simples, "Ident", "Identidade"},
    {Tipo::Simples, "UltimaAtualizacao", "Última Atualização"},
    {Tipo::Simples, "TipoSang", "Tipo Sang"},
    {Tipo::Simples, "FormaDeComunicacao", "Forma de Comunicação"},
    {Tipo::Simples, "TamCaixaPostal", "Tam Caixa Postal"},
    {Tipo::Simples, "Naturalidade", "Naturalidade"},
    {Tipo::Simples, "NomeDoPai", "Nome do Pai"},
    {Tipo::Simples, "NomeDaMae", "Nome da Mãe"},
    {Tipo::Pessoa, "TipoPessoa", "Tipo"},
    {Tipo::Info1, "Info1", ""},
    {Tipo::Info2, "Info2", ""},
    {Tipo::Simples, "CodVinculo", "CodVinculo"},
};

QString expressao(const Coluna &c, const TMainSettings &settings)
{
    const QString campo = QStringLiteral("Participantes.") + QLatin1String(c.campo);
    const QString titulo = ColunasPessoa::Titulo(QString::fromUtf8(c.titulo));
    switch (c.tipo) {
    case Tipo::Simples:
        return campo + QStringLiteral(" As ") + titulo;
    case Tipo::Vinculo:
        // The bond's name is worked out in SQL by VinculosPessoa, whose parameters Parametros also
        // supplies.
        return VinculosPessoa::ExpressaoNome(campo) + QStringLiteral(" As ") + titulo;
    case Tipo::Ativo:
        // With the configured word "Ativo" the caption reads "[Ativo (S/N)]".
        return campo + QStringLiteral(" As ") + ColunasPessoa::Titulo(settings.VinculoAtivo() + QStringLiteral(" (S/N)"));
    case Tipo::Aniversario:
        // Month before day lets the text sort by birthday whatever the year: 5 March 1980 gives
        // 03/05.
        return QStringLiteral("Format(") + campo + QStringLiteral(", 'mm/dd') As ") + titulo;
    case Tipo::Congrega:
        // The church's name is a parameter, so quotes in it cannot break the statement. Codes
        // other than 'L' show nothing.
        return QStringLiteral("IIf(") + campo + QStringLiteral(" = 'L', :NomeIgreja, Null) As ") + titulo;
    case Tipo::Pessoa:
        // Every value other than 'F', Null included, reads "Jurídica".
        return QStringLiteral("IIf(") + campo + QStringLiteral(" = 'F', 'Física', 'Jurídica') As ") + titulo;
    case Tipo::Info1:
        return campo + QStringLiteral(" As ") + ColunasPessoa::Titulo(settings.Info1());
    case Tipo::Info2:
        return campo + QStringLiteral(" As ") + ColunasPessoa::Titulo(settings.Info2());
    }
    return {};
}

} // namespace

QString ColunasPessoa::SQLCabecalho(const TMainSettings &settings, bool comFuncao)
{
    QStringList columns;
    for (const Coluna &c : kColunas) {
        columns << expressao(c, settings);
        // The size is 1 only just after the first entry, so the function is added once. The
        // caller's From must then include Funcoes.
        if (comFuncao && columns.size() == 1)
            columns << QStringLiteral("Funcoes.Nome As [Função]");
    }
    return QStringLiteral("Select ") + columns.join(QStringLiteral(", "));
}

QVector<ListField> ColunasPessoa::Campos()
{
    QVector<ListField> campos;
    // Computed columns and those captioned by the settings are left out, as this table holds no
    // fixed caption for an unchanged field there.
    for (const Coluna &c : kColunas)
        if (c.tipo == Tipo::Simples)
            campos << U_OV_ListView::CampoDeclarado(
                QString::fromUtf8(c.titulo),
                SchemaReference::Column(QStringLiteral("Participantes"), QLatin1String(c.campo)));
    return campos;
}

QVariantMap ColunasPessoa::Parametros(const TMainSettings &settings)
{
    // Starts from the values the bond expression needs and adds the one used by the "Congrega"
    // column.
    QVariantMap params = VinculosPessoa::Parametros(settings);
    params.insert(QStringLiteral("NomeIgreja"), settings.NomeIgreja());
    return params;
}
