#pragma once

#include "reports/pessoas/MoldeDeListas.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

class JetConnection;
class Relatorio;
class TMainSettings;

// A list report of the Sunday-school and cell reports: its title, a line
// under the common header (the person or the class it is about), its rows
// read from one bound statement, nested groups whose headers show a caption
// and a column and whose footers count their rows, its columns, and the
// count of all rows at the end.
class ListaDeTurmas
{
public:
    struct Grupo
    {
        QString coluna;             // the value that makes the group
        QString rotulo;             // the caption before it in the header; none: no header
        QString total = QStringLiteral("Total:"); // the footer's caption; empty: no footer
        QString mostra;             // the column the header shows; empty: the group's own
    };

    explicit ListaDeTurmas(QString titulo) : m_titulo(std::move(titulo)) {}

    ListaDeTurmas &Subtitulo(const QString &linha);
    ListaDeTurmas &Colunas(QVector<MoldeDeListas::Coluna> colunas);
    ListaDeTurmas &Agrupa(const QString &coluna, const QString &rotulo, const QString &total = QStringLiteral("Total:"),
                          const QString &mostra = QString());
    ListaDeTurmas &SemTotalGeral();
    ListaDeTurmas &Paisagem();
    // A column whose value is a check box, ticked for "S".
    ListaDeTurmas &Marca(const QString &coluna);

    // Reads the rows afresh.
    void Le(JetConnection &db, const QString &sql, const QVariantMap &valores = {});
    QVector<QVariantMap> &Linhas() { return m_linhas; }
    const QVector<QVariantMap> &Linhas() const { return m_linhas; }
    int NumRegistros() const { return int(m_linhas.size()); }
    const QString &Titulo() const { return m_titulo; }
    Relatorio Layout(const TMainSettings &settings) const;

private:
    QString m_titulo;
    QString m_subtitulo;
    QVector<MoldeDeListas::Coluna> m_colunas;
    QVector<Grupo> m_grupos;
    QString m_marca;
    bool m_totalGeral = true;
    bool m_paisagem = false;
    QVector<QVariantMap> m_linhas;
};
