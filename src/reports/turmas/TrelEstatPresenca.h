#pragma once

#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QVector>

class JetConnection;
class Relatorio;
class TMainSettings;
struct ParametrosDosRelatorios;

// The attendance statistics of a class (42) or a cell (40) over its whole
// history: everybody who was ever present, with how the person is bound to
// the team (student, teacher, leader, visitor, former member), the first
// day present, the days the team met since then and in all, and the share of
// them the person attended. Days are counted once whatever was recorded on
// them; a history item belongs to the team by its name, or by the team's
// own attendance when it names a team that exists no more (a renamed class
// keeps its former students).
class TrelEstatPresenca
{
public:
    TrelEstatPresenca(JetConnection &db, bool celula) : m_db(db), m_celula(celula) {}

    void Abre(int codEquipe, const QString &nomeEquipe, const TMainSettings &settings);
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }
    // The days on which somebody of the team was present.
    int TotalDeDatas() const { return int(m_datas.size()); }
    Relatorio Layout(const TMainSettings &settings, const ParametrosDosRelatorios &legendas) const;

private:
    struct Categorias
    {
        QString matriculado, lider, membro, visitante, exMembro, exLider;
    };
    Categorias categorias(const TMainSettings &settings) const;
    QSet<int> comHistorico(int codTipo) const;
    bool lideranca(const QString &funcao) const;
    void conta(QVariantMap &linha, const QVector<QDate> &dias) const;

    JetConnection &m_db;
    bool m_celula;
    int m_codEquipe = -9999;
    QString m_nomeEquipe;
    QVector<QDate> m_datas;
    QVector<QVariantMap> m_linhas;
};
