#pragma once

#include "reports/turmas/ParametrosRelatTurmas.h"

#include <QVariantMap>
#include <QVector>

class JetConnection;
class Relatorio;
class TMainSettings;

// The lists of the Sunday-school classes: the complete relation (44), a
// sign per class to hang on its door (45) and the listing with rooms and
// teachers (46), filtered by active classes, period, class and starting team.
class TrelTurmasEBD
{
public:
    enum Forma { Completa = 44, Simples = 45, Listagem = 46 };

    TrelTurmasEBD(JetConnection &db, Forma forma) : m_db(db), m_forma(forma) {}

    void Abre(const ParametrosRelatTurmas &parametros);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }
    Relatorio Layout(const TMainSettings &settings) const;

private:
    void montaCompleta(Relatorio &relatorio) const;
    void montaSimples(Relatorio &relatorio) const;
    void montaListagem(Relatorio &relatorio) const;

    JetConnection &m_db;
    Forma m_forma;
    QVector<QVariantMap> m_linhas;
};
