#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// What a band prints from: the row it stands for (a group header the
// group's first row, a group footer its last, a detail its own), the page,
// and the counts that footers show.
struct ContextoDeBanda
{
    const QVariantMap *linha = nullptr;
    int indiceLinha = -1;
    int pagina = 0;         // from 1
    int totalPaginas = 0;
    int contagemDoGrupo = 0; // rows of the group a footer closes
    int totalDeLinhas = 0;

    QVariant Valor(const QString &coluna) const { return linha ? linha->value(coluna) : QVariant(); }
    QString Texto(const QString &coluna) const { return Valor(coluna).toString(); }
};
