#pragma once

#include "reports/turmas/ListaDeTurmas.h"
#include "reports/turmas/ParametrosRelatTurmas.h"

class JetConnection;
class TMainSettings;

// The Sunday-school, magazine and cell lists, each read afresh from the
// window's choices: people are told apart by their code everywhere, and a
// frequency counts each lesson day once.
class TdmRelatsEBD
{
public:
    TdmRelatsEBD(JetConnection &db, const TMainSettings &settings) : m_db(db), m_settings(settings) {}

    // 62 (classes) and 64 (cells): members below the minimum of presences since the start date.
    ListaDeTurmas MembrosQueNaoFrequentam(const ParametrosRelatTurmas &p, bool celulas) const;
    // The direct items: members in no active class of the Sunday school, or in no active cell.
    ListaDeTurmas MembrosNaoMatriculados(bool celulas) const;
    ListaDeTurmas TemasEstudadosPeloAluno(const ParametrosRelatTurmas &p) const;        // 63
    ListaDeTurmas AlunosEmMaisDeUmaTurma(const ParametrosRelatTurmas &p) const;         // 67
    ListaDeTurmas TemasEstudadosPelaTurma(const ParametrosRelatTurmas &p) const;        // 69
    ListaDeTurmas PresencasDaPessoa(const ParametrosRelatTurmas &p, bool celulas) const; // 70, 72
    ListaDeTurmas PresencasNaEquipe(const ParametrosRelatTurmas &p, bool celulas) const; // 71, 73
    ListaDeTurmas NumAulasNaTurma(const ParametrosRelatTurmas &p) const;                // 77
    ListaDeTurmas ResultadoTurma(const ParametrosRelatTurmas &p) const;                 // 78
    ListaDeTurmas RevistasEntregues(const ParametrosRelatTurmas &p) const;              // 74
    ListaDeTurmas RevistasNaoEntregues(const ParametrosRelatTurmas &p) const;           // 75
    ListaDeTurmas AlunosQueDevemReceber(const ParametrosRelatTurmas &p) const;          // 76

private:
    QString celulaMinuscula() const;
    void calculaIdades(ListaDeTurmas &lista, const QDate &hoje) const;
    // Active classes only, the chosen class only, as the window asks.
    static QString condicaoDasTurmas(const ParametrosRelatTurmas &p, QVariantMap &valores);
    // The classes that pass the starting-team test.
    void filtraEquipeInicial(ListaDeTurmas &lista, const ParametrosRelatTurmas &p) const;

    JetConnection &m_db;
    const TMainSettings &m_settings;
};
