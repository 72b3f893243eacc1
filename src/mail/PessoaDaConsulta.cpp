#include "mail/PessoaDaConsulta.h"

#include "core/db/JetConnection.h"
#include "core/mainsettings/TMainSettings.h"

namespace {

const QString &consulta()
{
    static const QString sql = QStringLiteral(
        "SELECT P.*, I.Nome AS NomeCongrega, C.Nome AS NomeContFamiliar, E.Nome AS NomeEstadoCivil, "
        "G.Nome AS NomeGrauInstrucao, F.Abrev AS AbrevTratamento "
        "FROM ((((Participantes AS P LEFT JOIN Participantes AS I ON I.Codigo = P.CodIgreja) "
        "LEFT JOIN Participantes AS C ON C.Codigo = P.ContFamiliar) "
        "LEFT JOIN EstadosCivis AS E ON E.Codigo = P.EstadoCivil) "
        "LEFT JOIN GrausDeInstrucao AS G ON G.Codigo = P.CodNivelInstrucao) "
        "LEFT JOIN FormasTratamento AS F ON F.Codigo = P.FormaTratamento "
        "WHERE P.Codigo = :codigo");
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

} // namespace

PessoaDaConsulta PessoaDaConsulta::Le(JetConnection &db, const TMainSettings &settings, int codigo,
                                      const QString &tipoPessoa)
{
    PessoaDaConsulta pessoa;
    pessoa.m_codigo = codigo;
    const JetRecordset rs = db.Query(consulta(), {{QStringLiteral("codigo"), codigo}});
    if (rs.IsEmpty())
        return pessoa;
    const QStringList &colunas = rs.columns();
    for (int c = 0; c < colunas.size(); ++c)
        pessoa.m_valores.insert(colunas.at(c), rs.value(0, c));
    const bool fisica = tipoPessoa == u"F";
    const QString codigoVinculo = rs.text(0, rs.columnIndex(QStringLiteral("CodVinculo")));
    pessoa.m_valores.insert(QStringLiteral("SexoPes"),
                            fisica ? sexo(rs.text(0, rs.columnIndex(QStringLiteral("Sexo")))) : QString());
    pessoa.m_valores.insert(QStringLiteral("VincPes"), vinculo(settings, codigoVinculo, fisica));
    return pessoa;
}
