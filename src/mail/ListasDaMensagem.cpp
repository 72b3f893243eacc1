/*
 * Turns query results into the text that replaces a template variable. Each method runs its own
 * statement with bound values, formats every row as a line and joins the lines. Two forms of
 * joining exist: Lista, with commas, a final line break and an optional marker for letters, and a
 * plain join with line breaks only between lines. Dates pass through shared helpers, because a
 * column may give a real date while an aggregate gives text. The object keeps no state between
 * calls besides the connection.
 */
#include "mail/ListasDaMensagem.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/helpers/TextoPtBr.h"
#include "core/helpers/U_OV_VarConversion.h"

namespace {

const QString kQuebra = QStringLiteral("\n");

// The key must match the :pessoa placeholder of the statements that use this map.
QVariantMap porPessoa(int codPessoa)
{
    return {{QStringLiteral("pessoa"), codPessoa}};
}

QVariantMap porEvento(int codEvento)
{
    return {{QStringLiteral("evento"), codEvento}};
}

// A date of a column or of an aggregate (which SQLite gives as plain text).
QDateTime dataDe(const QVariant &valor)
{
    if (valor.metaType().id() == QMetaType::QDateTime)
        return valor.toDateTime();
    if (valor.metaType().id() == QMetaType::QString)
        return StoredDate::parse(valor.toString());
    // Other types, numbers included, give an invalid date, so a number is not mistaken for one.
    return QDateTime();
}

// Gives an empty text both for a value that is no date and for day zero, which stands for no date
// here.
QString dataCurta(const QVariant &valor)
{
    const QDateTime data = dataDe(valor);
    if (!data.isValid() || data.date() == StoredDate::dayZero())
        return QString();
    return data.date().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// The lines "A" and "B" become "A, ", a line break, "B" and a final line break; in letter mode the
// marker comes directly before the "A". An empty list returns before the marker is added, so a
// letter never gets a marker alone.
QString ListasDaMensagem::Lista(const QStringList &linhas, bool paraCarta)
{
    if (linhas.isEmpty())
        return QString();
    QString texto = paraCarta ? MarcadorDeLista() : QString();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        texto += linhas.at(i);
        if (i + 1 < linhas.size())
            texto += QStringLiteral(", ");
        texto += kQuebra;
    }
    return texto;
}

// Text is not tested for being a date here, so a date that arrives as text passes unchanged;
// ResultadoDeConsultaSimples deals with that case itself.
QString ListasDaMensagem::Texto(const QVariant &valor)
{
    if (valor.isNull())
        return QString();
    switch (valor.metaType().id()) {
    case QMetaType::QDateTime:
        return dataCurta(valor);
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide the rounding noise of binary fractions: 0.1 + 0.2 shows
        // as 0,3 and not as a long row of digits.
        return TextoPtBr::Locale().toString(valor.toDouble(), 'g', 15);
    default:
        return valor.toString();
    }
}

QString ListasDaMensagem::RetornaVariavelComListaDeItens(const QString &sql, const QVariantMap &params,
                                                          bool paraCarta)
{
    const JetRecordset rs = m_db.Query(sql, params);
    QStringList linhas;
    // A null in the first column still adds an empty line, so the list has as many lines as the
    // query has rows.
    for (int r = 0; r < rs.RecordCount(); ++r)
        linhas.append(Texto(rs.value(r, 0)));
    return Lista(linhas, paraCarta);
}

QString ListasDaMensagem::ResultadoDeConsultaSimples(const QString &sql, const QVariantMap &params)
{
    const JetRecordset rs = m_db.Query(sql, params);
    if (rs.IsEmpty())
        return QString();
    const QVariant valor = rs.value(0, 0);
    // The date test comes before Texto because MAX or MIN of a date column arrives as plain text.
    // A day-zero date counts as valid here and so ends as an empty text.
    if (dataDe(valor).isValid())
        return dataCurta(valor);
    return Texto(valor);
}

QString ListasDaMensagem::RetornaNomesFilhos(int codPessoa, const QDate &hoje)
{
    // The person is the origin of the relationship and the people listed are its destinations. The
    // statement sets no order, so the lines follow whatever order the database returns.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT P.Nome, P.DataNasc FROM Relacionamentos AS R INNER JOIN Participantes AS P "
                       "ON P.Codigo = R.CodDestino WHERE R.CodTipoRelacionamento = 1 AND R.CodOrigem = :pessoa"),
        porPessoa(codPessoa));
    QStringList linhas;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QDate nascimento = StoredDate::dateOf(rs.value(r, 1));
        const int idade = U_OV_VarConversion::IdadeN(nascimento, hoje);
        QString linha = QStringLiteral(" - ") + rs.text(r, 0) + QStringLiteral(" Nasc.: ") + dataCurta(rs.value(r, 1));
        // IdadeN gives -9999 when there is no age to show, and the line then ends in " (?)"; an
        // age of 9 ends it in " (9 anos)".
        linha += idade == -9999 ? QStringLiteral(" (?)") : QStringLiteral(" (%1 anos)").arg(idade);
        linhas.append(linha);
    }
    return linhas.join(kQuebra);
}

QString ListasDaMensagem::RetornaMovimentacoes(int codPessoa, bool paraCarta)
{
    // The left join keeps a movement whose type no longer exists. The newest comes first, and the
    // code settles the order of those on the same date.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT M.Data, M.Sentido, T.Nome, M.Externo, M.Igreja, M.Pastor FROM Movimentacoes AS M "
                       "LEFT JOIN TiposMovimento AS T ON T.Codigo = M.CodTipoMov "
                       "WHERE M.CodParticipante = :pessoa ORDER BY M.Data DESC, M.Codigo"),
        porPessoa(codPessoa));
    QStringList linhas;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        QString linha = dataCurta(rs.value(r, 0)) + QStringLiteral(": ");
        // Whatever is not exactly "A" is written as Demissão, so a new value of Sentido would need
        // its own case here.
        linha += rs.text(r, 1) == u"A" ? QStringLiteral("Admissão") : QStringLiteral("Demissão");
        linha += QStringLiteral(" (") + rs.text(r, 2);
        linha += rs.text(r, 3) == u"S" ? QStringLiteral(" - Externo) ") : QStringLiteral(") ");
        // The test is for null, not for empty: an empty text stored in the column still brings its
        // label.
        if (!rs.isNull(r, 4))
            linha += QStringLiteral(" / Igreja: ") + rs.text(r, 4);
        if (!rs.isNull(r, 5))
            linha += QStringLiteral(" / Pastor: ") + rs.text(r, 5);
        linhas.append(linha);
    }
    return Lista(linhas, paraCarta);
}

QString ListasDaMensagem::RetornaHistorico(int codPessoa, bool paraCarta)
{
    // Unlike the movements, the inner join leaves out an entry whose type is missing. Entries of
    // the same date have no fixed order among themselves.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT H.Data, T.Nome, H.Complemento FROM Historico AS H INNER JOIN TiposHistorico AS T "
                       "ON T.Codigo = H.CodTipoHistorico WHERE H.CodParticipante = :pessoa ORDER BY H.Data DESC"),
        porPessoa(codPessoa));
    QStringList linhas;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        QString linha = dataCurta(rs.value(r, 0)) + QStringLiteral(": ") + rs.text(r, 1);
        if (!rs.isNull(r, 2))
            linha += QStringLiteral(" (") + rs.text(r, 2) + QStringLiteral(")");
        linhas.append(linha);
    }
    return Lista(linhas, paraCarta);
}

QString ListasDaMensagem::RetornaListaDeMusicasEvento(int codEvento)
{
    // Follows the running order of the event; the code of the agenda row decides between equal
    // numbers. An agenda row without a matching song is left out.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT A.NumOrdem, M.Nome FROM Agenda AS A INNER JOIN Musicas AS M ON M.Codigo = A.CodMusica "
                       "WHERE A.CodEvento = :evento ORDER BY A.NumOrdem, A.Codigo"),
        porEvento(codEvento));
    QStringList linhas;
    for (int r = 0; r < rs.RecordCount(); ++r)
        linhas.append(QStringLiteral("  ") + rs.text(r, 0) + QStringLiteral(" - ") + rs.text(r, 1));
    return linhas.join(kQuebra);
}

QString ListasDaMensagem::RetornaRecursosTecnicosDoEvento(int codEvento)
{
    // DISTINCT lists a resource once even when it is reserved several times for the event.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT DISTINCT R.Nome FROM RecursosReservados AS X INNER JOIN RecursosTecnicos AS R "
                       "ON R.Codigo = X.CodRecTecnico WHERE X.CodEvento = :evento ORDER BY R.Nome"),
        porEvento(codEvento));
    // The heading and the blank line are there before any row is read, so the result is not empty
    // even for an event without resources.
    QStringList linhas{QStringLiteral("Recursos Técnicos Alocados para o Evento"), QString()};
    for (int r = 0; r < rs.RecordCount(); ++r)
        linhas.append(QStringLiteral("   ") + rs.text(r, 0));
    return linhas.join(kQuebra);
}

QString ListasDaMensagem::RetornaTodosOsRecursosTecnicos()
{
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT T.CodGrupoRecurso, T.Nome, R.Nome FROM RecursosTecnicos AS R "
                       "INNER JOIN TiposRecursoTecnico AS T ON T.Codigo = R.CodTipo "
                       "WHERE T.CodGrupoRecurso IN (1, 2) ORDER BY T.CodGrupoRecurso, T.Nome, R.Nome"));
    QStringList linhas;
    // The query returns only groups 1 and 2, so starting at 0 makes the first row count as a
    // change of group and bring its heading. The order by group is essential: mixed rows would
    // repeat the headings.
    int grupoAnterior = 0;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const int grupo = rs.value(r, 0).toInt();
        if (grupo != grupoAnterior && grupo == 1)
            linhas << QStringLiteral("   Recursos de Palco (Instrumentos e Equipamentos Necessários para Músicos e "
                                     "Vocalistas)")
                   << QString();
        // The blank line before this heading separates it from group 1; when group 1 has no rows,
        // the text starts with that blank line.
        if (grupo != grupoAnterior && grupo == 2)
            linhas << QString() << QStringLiteral("   Recursos de P.A. (Equipamentos Voltados para o Som do Público")
                   << QString();
        grupoAnterior = grupo;
        linhas.append(QStringLiteral("       ") + rs.text(r, 1) + QStringLiteral(" - ") + rs.text(r, 2));
    }
    return linhas.join(kQuebra);
}

QString ListasDaMensagem::RetornaFuncoesDoParticipantePorMusicaNoEvento(int codEvento, int codPessoa)
{
    // One line per function: someone who sings and plays in the same song gets two lines with that
    // song's name.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT M.Nome, F.Nome FROM ((ParticipantesXFuncoesNaMusica AS X "
                       "INNER JOIN Agenda AS A ON A.Codigo = X.CodAgenda) "
                       "INNER JOIN Musicas AS M ON M.Codigo = A.CodMusica) "
                       "INNER JOIN Funcoes AS F ON F.Codigo = X.CodFuncao "
                       "WHERE A.CodEvento = :evento AND X.CodParticipante = :pessoa ORDER BY M.Nome, F.Nome"),
        {{QStringLiteral("evento"), codEvento}, {QStringLiteral("pessoa"), codPessoa}});
    QStringList linhas;
    for (int r = 0; r < rs.RecordCount(); ++r)
        linhas.append(QStringLiteral("  ") + rs.text(r, 0) + QStringLiteral(" : ") + rs.text(r, 1));
    return linhas.join(kQuebra);
}

QString ListasDaMensagem::SQLEscalaDasEquipes()
{
    // Both halves of the union must have the same columns in the same order, so they share this
    // text and differ only in how the team is linked to the event. An event must lie wholly inside
    // the period: one that starts before :inicio or ends after :fim is left out.
    const auto parte = [](const QString &ligacao) {
        return QStringLiteral("SELECT E.Nome, Q.Codigo AS CodEquipe, Q.TipoEquipe, Q.Nome AS NomeEquipe, "
                              "T.Nome AS NomeTipoEvento, E.DataInicial, E.DataFinal FROM ")
               + ligacao
               + QStringLiteral(" LEFT JOIN TiposEvento AS T ON T.Codigo = E.CodTipoEvento "
                                "WHERE Q.Codigo = :equipe AND E.DataInicial >= :inicio AND E.DataFinal <= :fim");
    };
    // The first half finds teams assigned to a song, the second those assigned to the event
    // itself. UNION drops equal rows, so a team in three songs of an event and also in the event
    // gives one row. The final ORDER BY sorts the joined result and therefore uses the column
    // aliases.
    return parte(QStringLiteral("(((Eventos AS E INNER JOIN Agenda AS A ON A.CodEvento = E.Codigo) "
                                "INNER JOIN EquipesNaMusica AS N ON N.CodAgenda = A.Codigo) "
                                "INNER JOIN Equipes AS Q ON Q.Codigo = N.CodEquipe)"))
           + QStringLiteral(" UNION ")
           + parte(QStringLiteral("((Eventos AS E INNER JOIN EquipesNoEvento AS N ON N.CodEvento = E.Codigo) "
                                  "INNER JOIN Equipes AS Q ON Q.Codigo = N.CodEquipe)"))
           + QStringLiteral(" ORDER BY NomeEquipe, DataInicial, NomeTipoEvento");
}

QString ListasDaMensagem::RetornaEscalaDaEquipe(int codEquipe, const QDateTime &inicio, const QDateTime &fim)
{
    const JetRecordset rs = m_db.Query(SQLEscalaDasEquipes(), {{QStringLiteral("equipe"), codEquipe},
                                                               {QStringLiteral("inicio"), inicio},
                                                               {QStringLiteral("fim"), fim}});
    QStringList linhas;
    // Column 5 is DataInicial in the list of SQLEscalaDasEquipes; a change in the order of its
    // columns must be followed here. With a single team asked for, the rows come out by start
    // date.
    for (int r = 0; r < rs.RecordCount(); ++r)
        linhas.append(QStringLiteral("  ") + rs.text(r, 0) + QStringLiteral(" - ")
                      + StoredDate::displayText(dataDe(rs.value(r, 5))));
    return linhas.join(kQuebra);
}
