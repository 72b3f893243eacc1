#pragma once

#include "reports/turmas/ParametrosRelatTurmas.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <array>

class JetConnection;
class Relatorio;
class TMainSettings;

// The complete monthly attendance sheet of a class or a cell: under each
// meeting day of the month the kind of attendee, the presence and the
// punctuality, Bible and homework marks of each person; the day's totals by
// kind of attendee, the topics studied, the leaders and blank blocks for
// visitors. Marks are looked up by the person's code and the day.
class TfrmRelatPresencaCompleto
{
public:
    // The four total rows; the second and the fourth take their captions from the request.
    enum LinhaDeTotal { TotalGeral, TotalMembros, TotalVisitantes, TotalLideres };
    // The four measures counted under each day.
    enum Medida { Presente, Pontual, Biblia, Licao };

    explicit TfrmRelatPresencaCompleto(JetConnection &db) : m_db(db) {}

    // Empties and refills the sheet for the request; the captions of the
    // second and fourth total rows ("Total de Alunos", "Total de Professores"
    // for a class).
    void MontaRel(const ParametrosRelatTurmas &parametros, const QString &legendaMembros,
                  const QString &legendaLideres);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }
    const QVector<QDate> &Dias() const { return m_dias; }
    const QString &Lideres() const { return m_lideres; }
    const QStringList &Temas() const { return m_temas; }
    // A total of a day's column; -1 where the column prints blank (no day,
    // or nobody counted present on it).
    int Total(LinhaDeTotal linha, int coluna, Medida medida) const;
    Relatorio Layout(const TMainSettings &settings) const;

private:
    QVector<QVariantMap> pessoas(const ParametrosRelatTurmas &p, const QVariantMap &mes) const;
    void marca(const QVariantMap &mes);
    void contaTotais(const ParametrosRelatTurmas &p);
    int conta(const QDate &dia, const QStringList &tipos, Medida medida) const;

    JetConnection &m_db;
    int m_codEquipe = ParametrosRelatTurmas::kNenhum;
    QString m_turma;
    int m_mes = 1;
    int m_ano = 2005;
    QVector<QDate> m_dias;
    QVector<QVariantMap> m_linhas;
    QString m_lideres;
    QStringList m_temas;
    std::array<QString, 4> m_legendas;
    std::array<std::array<std::array<int, 4>, 5>, 4> m_totais{};
};
