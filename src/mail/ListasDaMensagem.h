#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class JetConnection;

// The multi-line values of the template variables and the small queries
// behind single ones. Every call runs its own statement with its values
// bound, so that one resolution never disturbs the rows of another.
class ListasDaMensagem
{
public:
    explicit ListasDaMensagem(JetConnection &db) : m_db(db) {}

    // The marker that tells the letters to write a list value line by line.
    static QString MarcadorDeLista() { return QStringLiteral("StrLst"); }
    // Lines as a list value: ", " after each but the last, a line break after
    // every line, the marker in front in letter mode; empty for no line.
    static QString Lista(const QStringList &linhas, bool paraCarta);
    // A value the user reads: a date as dd/MM/yyyy (empty for day zero), a
    // number in Brazilian notation, a text as it stands.
    static QString Texto(const QVariant &valor);

    // The first column of every row as a list value.
    QString RetornaVariavelComListaDeItens(const QString &sql, const QVariantMap &params, bool paraCarta);
    // The first column of the first row as text; empty without a row.
    QString ResultadoDeConsultaSimples(const QString &sql, const QVariantMap &params);

    QString RetornaNomesFilhos(int codPessoa, const QDate &hoje);
    QString RetornaMovimentacoes(int codPessoa, bool paraCarta);
    QString RetornaHistorico(int codPessoa, bool paraCarta);

    QString RetornaListaDeMusicasEvento(int codEvento);
    QString RetornaRecursosTecnicosDoEvento(int codEvento);
    QString RetornaTodosOsRecursosTecnicos();
    QString RetornaFuncoesDoParticipantePorMusicaNoEvento(int codEvento, int codPessoa);
    QString RetornaEscalaDaEquipe(int codEquipe, const QDateTime &inicio, const QDateTime &fim);

    // The rows of a team's schedule in a period: event name, team code, team
    // type, team name, event-type name, start and end; by team name, start
    // and event type.
    static QString SQLEscalaDasEquipes();

private:
    JetConnection &m_db;
};
