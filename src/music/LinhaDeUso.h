#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// A usage line of a song: the kind of use ("Congregacional", "Coral", ...),
// " --> " and the details the kind takes, each as " Vozes: <value>" and so
// on, separated by " | "; a stored line may end in " (<description>)".
class TLinhaDeUso
{
public:
    enum Detalhe { Acompanhamento, Vozes, TipoCoro, Formacao };

    static QStringList Tipos();
    // The details a kind takes, in the order the line lists them.
    static QVector<Detalhe> DetalhesDoTipo(int tipo);
    static QString Monta(int tipo, const QMap<Detalhe, QString> &valores);
    // The stored entry: the line, and " (<description>)" when there is one.
    static QString Entrada(const QString &linha, const QString &descricao);
    // A stored entry back into its line (the blank before "(" kept) and
    // its description.
    static QPair<QString, QString> Separa(const QString &entrada);
};
