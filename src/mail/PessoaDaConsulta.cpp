#include "mail/PessoaDaConsulta.h"

#include "core/db/JetConnection.h"
#include "core/mainsettings/TMainSettings.h"

const QString &PessoaDaConsulta::Cabecalho()
{
    static const QString sql = QStringLiteral(
        "SELECT P.*, I.Nome AS NomeCongrega, C.Nome AS NomeContFamiliar, E.Nome AS NomeEstadoCivil, "
        "G.Nome AS NomeGrauInstrucao, F.Abrev AS AbrevTratamento "
        "FROM ((((Participantes AS P LEFT JOIN Participantes AS I ON I.Codigo = P.CodIgreja) "
        "LEFT JOIN Participantes AS C ON C.Codigo = P.ContFamiliar) "
        "LEFT JOIN EstadosCivis AS E ON E.Codigo = P.EstadoCivil) "
        "LEFT JOIN GrausDeInstrucao AS G ON G.Codigo = P.CodNivelInstrucao) "
        "LEFT JOIN FormasTratamento AS F ON F.Codigo = P.FormaTratamento ");
    return sql;
}

namespace {

const QString &consulta()
{
    static const QString sql = PessoaDaConsulta::Cabecalho() + QStringLiteral("WHERE P.Codigo = :codigo");
    return sql;
}

QString sexo(const QString &codigo)
{
    if (codigo == u"M")
        return QStringLiteral("Masculino");
    if (codigo == u"F")
        return QStringLiteral("Feminino");
    return QString();
}

QString vinculo(const TMainSettings &settings, const QString &codigo, bool fisica)
{
    const bool dePessoa = TMainSettings::CodigosVinculoPessoa().contains(codigo);
    if (fisica)
        return dePessoa ? settings.NomeVinculoPessoa(codigo) : QString();
    return dePessoa ? QString() : settings.NomeDoVinculo(codigo);
}

// The columns of the person's statement by name: the same for every person,
// so they are looked up once while the statement gives the same columns.
std::shared_ptr<const QHash<QString, int>> indiceDe(const QStringList &colunas)
{
    static QStringList conhecidas;
    static std::shared_ptr<const QHash<QString, int>> indice;
    if (!indice || colunas != conhecidas) {
        auto novo = std::make_shared<QHash<QString, int>>();
        for (int c = 0; c < colunas.size(); ++c)
            novo->insert(colunas.at(c).toLower(), c);
        conhecidas = colunas;
        indice = std::move(novo);
    }
    return indice;
}

} // namespace

PessoaDaConsulta PessoaDaConsulta::Le(JetConnection &db, const TMainSettings &settings, int codigo,
                                      const QString &tipoPessoa)
{
    PessoaDaConsulta pessoa =
        daLinha(db.Query(consulta(), {{QStringLiteral("codigo"), codigo}}), 0, settings, tipoPessoa == u"F");
    pessoa.m_codigo = codigo;
    return pessoa;
}

PessoaDaConsulta PessoaDaConsulta::DaLinha(const JetRecordset &pessoas, int linha, const TMainSettings &settings)
{
    const bool fisica = linha >= 0 && linha < pessoas.RecordCount()
                        && pessoas.text(linha, pessoas.columnIndex(QStringLiteral("TipoPessoa"))) == u"F";
    PessoaDaConsulta pessoa = daLinha(pessoas, linha, settings, fisica);
    if (pessoa.Existe())
        pessoa.m_codigo = pessoas.value(linha, pessoas.columnIndex(QStringLiteral("Codigo"))).toInt();
    return pessoa;
}

PessoaDaConsulta PessoaDaConsulta::daLinha(const JetRecordset &pessoas, int linha, const TMainSettings &settings,
                                           bool fisica)
{
    PessoaDaConsulta pessoa;
    pessoa.m_linha = pessoas;
    pessoa.m_numero = linha;
    if (!pessoa.Existe())
        return pessoa;
    const JetRecordset &rs = pessoa.m_linha;
    pessoa.m_indice = indiceDe(rs.columns());
    pessoa.m_sexo = fisica ? sexo(rs.text(linha, rs.columnIndex(QStringLiteral("Sexo")))) : QString();
    pessoa.m_vinculo = vinculo(settings, rs.text(linha, rs.columnIndex(QStringLiteral("CodVinculo"))), fisica);
    return pessoa;
}

QVariant PessoaDaConsulta::Valor(const QString &coluna) const
{
    if (coluna == u"SexoPes")
        return m_sexo;
    if (coluna == u"VincPes")
        return m_vinculo;
    const int indice = m_indice ? m_indice->value(coluna.toLower(), -1) : -1;
    return indice < 0 ? QVariant() : m_linha.value(m_numero, indice);
}
